find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

add_library(support STATIC)
add_folders(support tests/support)
target_include_directories(support PUBLIC tests)
target_link_libraries(support PUBLIC game)

add_executable(drive)
add_folders(drive tools/drive)
target_link_libraries(drive PRIVATE support)

add_executable(bench)
add_folders(bench tools/bench)
target_link_libraries(bench PRIVATE support benchmark::benchmark GTest::gtest)
add_dependencies(bench rattletrap)

# Each test runs in a process of its own, so static state needs no reset code: CTest starts one for each, and so does
# the program itself (tests/main.cpp) when it is given more than one.
file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*_test.cpp)
add_executable(tests tests/main.cpp ${test_sources})
add_folders(tests)
target_link_libraries(tests PRIVATE support GTest::gmock)
add_dependencies(tests rattletrap drive)
gtest_discover_tests(tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
add_test(NAME Content.LoadsWithoutFaults COMMAND rattletrap --check-content)
# An installation in a fresh folder, started from another, finds all its content, its menu entry and its icon.
add_test(NAME Install.RunsFromAnyFolder
         COMMAND sh -c "set -e; prefix=$(mktemp -d); trap 'rm -rf \"$prefix\"' EXIT
                        '${CMAKE_COMMAND}' --install '${CMAKE_BINARY_DIR}' --prefix \"$prefix\" >/dev/null
                        cd / && \"$prefix/bin/rattletrap\" --check-content
                        cd \"$prefix/share\" && ls applications/rattletrap.desktop icons/hicolor/scalable/apps/rattletrap.svg \
                            doc/rattletrap/licences.md rattletrap/.deps/lib/libonnxruntime.so.1.16.3 >/dev/null")

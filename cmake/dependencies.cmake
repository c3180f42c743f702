find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(BULLET REQUIRED bullet-float64)
pkg_check_modules(MEDIA REQUIRED glesv2 openal freetype2 tinygltf SDL2_image)
pkg_check_modules(SDL REQUIRED sdl2)
pkg_check_modules(SQLITE REQUIRED sqlite3)
pkg_check_modules(ZIP REQUIRED libzip)

set(ENGINE_LIBRARIES ${BULLET_LINK_LIBRARIES} ${MEDIA_LINK_LIBRARIES})
set(PLATFORM_LIBRARIES ${SDL_LINK_LIBRARIES} ${SQLITE_LINK_LIBRARIES})
set(GAME_LIBRARIES ${ZIP_LINK_LIBRARIES} ${CMAKE_DL_LIBS})

# Every file is compiled with the same flags, so that all can share one precompiled header.
add_library(common INTERFACE)
target_include_directories(common INTERFACE src)
target_include_directories(common SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS} ${MEDIA_INCLUDE_DIRS} ${SDL_INCLUDE_DIRS})
target_compile_definitions(common INTERFACE BT_USE_DOUBLE_PRECISION GLM_FORCE_CTOR_INIT)
target_link_libraries(common INTERFACE fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)

file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <functional> <map> <memory> <optional> <set> <span> <string>
    <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

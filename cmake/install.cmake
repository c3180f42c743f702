# The game looks for its data in share/rattletrap above its own folder, so an installation can be moved whole.
set(data share/rattletrap)
install(TARGETS rattletrap DESTINATION bin)
install(DIRECTORY content DESTINATION ${data})
install(DIRECTORY .deps/fonts .deps/lib DESTINATION ${data}/.deps)
install(FILES packaging/rattletrap.desktop DESTINATION share/applications)
install(FILES content/sprites/logo.svg DESTINATION share/icons/hicolor/scalable/apps RENAME rattletrap.svg)
install(FILES README.md docs/licences.md DESTINATION share/doc/rattletrap)

# What a Linux desktop needs to offer the program: its launcher entry and its scalable icon, where
# the freedesktop.org menus and icon themes look for them.
install(FILES ${CMAKE_SOURCE_DIR}/data/tessary.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/tessary.svg DESTINATION share/icons/hicolor/scalable/apps)

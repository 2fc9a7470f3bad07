# What a Linux desktop needs to offer the program: its launcher entry, its scalable icon, the card
# file's type, the software catalogue's entry and the manual page, where the freedesktop.org
# menus, icon themes, MIME database and AppStream, and man(1) look for them.
set(TESSARY_HOMEPAGE "https://tessary.example.org" CACHE STRING "The program's home page")
set(TESSARY_SCREENSHOT_URL "${TESSARY_HOMEPAGE}/docs/screenshots" CACHE STRING
    "Where the software catalogue finds the pictures of docs/screenshots/")

install(FILES ${CMAKE_SOURCE_DIR}/data/tessary.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/tessary.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/data/tessary-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME tessary.xml)

set(TESSARY_METAINFO ${CMAKE_BINARY_DIR}/data/org.olvane.tessary.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/data/tessary.metainfo.xml.in ${TESSARY_METAINFO} @ONLY)
install(FILES ${TESSARY_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page is written for scdoc; without it the page is left out and the build says so.
find_program(TESSARY_SCDOC scdoc)
if(TESSARY_SCDOC)
  set(TESSARY_MAN_SOURCE ${CMAKE_BINARY_DIR}/data/tessary.1.scd)
  set(TESSARY_MAN_PAGE ${CMAKE_BINARY_DIR}/data/tessary.1)
  configure_file(${CMAKE_SOURCE_DIR}/data/tessary.1.scd ${TESSARY_MAN_SOURCE} @ONLY)
  add_custom_command(OUTPUT ${TESSARY_MAN_PAGE}
                     COMMAND sh -c "\"$0\" < \"$1\" > \"$2\"" ${TESSARY_SCDOC}
                             ${TESSARY_MAN_SOURCE} ${TESSARY_MAN_PAGE}
                     DEPENDS ${TESSARY_MAN_SOURCE}
                     COMMENT "Writing the manual page" VERBATIM)
  add_custom_target(tessary_man_page ALL DEPENDS ${TESSARY_MAN_PAGE})
  install(FILES ${TESSARY_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  message(STATUS "scdoc not found: the manual page is not built")
endif()

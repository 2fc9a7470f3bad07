# The help library goes beside the programs of the build tree that run the whole program (the
# program itself and the test programs that run it), so that each finds it there, and into
# the data folder (share/tessary/) on installation, where an installed program looks for it.
set(TESSARY_HELP_SOURCE ${CMAKE_SOURCE_DIR}/data/TESSARY.HLP)
set(TESSARY_HELP_COPIES)
foreach(folder app tests/cards tests/view tests/prefs tests/shell tests/gui)
  set(copy ${CMAKE_BINARY_DIR}/${folder}/TESSARY.HLP)
  add_custom_command(OUTPUT ${copy}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/${folder}
                     COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TESSARY_HELP_SOURCE} ${copy}
                     DEPENDS ${TESSARY_HELP_SOURCE}
                     COMMENT "Copying the help library to ${folder}")
  list(APPEND TESSARY_HELP_COPIES ${copy})
endforeach()
add_custom_target(tessary_help_library ALL DEPENDS ${TESSARY_HELP_COPIES})
install(FILES ${TESSARY_HELP_SOURCE} DESTINATION ${CMAKE_INSTALL_DATADIR}/tessary)

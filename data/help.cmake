# The help library goes beside the program in the build tree, so that a built program finds it
# there, and into share/tessary/ on installation, where an installed program looks for it.
set(TESSARY_HELP_SOURCE ${CMAKE_SOURCE_DIR}/data/TESSARY.HLP)
set(TESSARY_HELP_BUILT ${CMAKE_BINARY_DIR}/app/TESSARY.HLP)
add_custom_command(OUTPUT ${TESSARY_HELP_BUILT}
                   COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TESSARY_HELP_SOURCE}
                           ${TESSARY_HELP_BUILT}
                   DEPENDS ${TESSARY_HELP_SOURCE}
                   COMMENT "Copying the help library TESSARY.HLP")
add_custom_target(tessary_help_library ALL DEPENDS ${TESSARY_HELP_BUILT})
install(FILES ${TESSARY_HELP_SOURCE} DESTINATION share/tessary)

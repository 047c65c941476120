# Run by cpack on the installed tree before it packs it, after CPack's strip: takes the
# compiler's .comment section out of every ELF file, as Debian's dh_strip does. It names the
# compiler's version and nothing that the program uses.
find_program(OBJCOPY objcopy REQUIRED)
file(GLOB_RECURSE files LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file IN LISTS files)
  if(NOT IS_SYMLINK "${file}")
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
      execute_process(COMMAND ${OBJCOPY} --remove-section=.comment "${file}"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()
  endif()
endforeach()

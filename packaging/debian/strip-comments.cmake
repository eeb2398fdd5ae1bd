# SPDX-License-Identifier: MIT
# Run by CPack on the staged tree before it packs it: removes the compiler's .comment section from
# the programs, as Debian's own packaging does when it strips them.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file ${staged})
  if(IS_SYMLINK ${file})
    continue()
  endif()
  file(READ ${file} magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(COMMAND objcopy --remove-section=.comment ${file} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "objcopy failed on ${file}")
    endif()
  endif()
endforeach()

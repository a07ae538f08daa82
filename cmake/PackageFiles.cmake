# Run by cpack before it packs the files it installed (CPACK_PRE_BUILD_SCRIPTS)
# and after it made each package (CPACK_POST_BUILD_SCRIPTS), so that neither
# the builder's umask nor a file's own age reaches a package's bytes.
if(NOT CPACK_PACKAGE_FILES)
  # Before: every folder gets the mode 0755, every program 0755 and every
  # other file 0644, and all are dated SOURCE_DATE_EPOCH. Links keep theirs.
  string(TIMESTAMP stamp "%Y%m%d%H%M.%S" UTC) # SOURCE_DATE_EPOCH's, for touch -t
  file(GLOB_RECURSE paths LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
  foreach(path IN LISTS paths)
    if(IS_SYMLINK "${path}")
      continue()
    elseif(IS_DIRECTORY "${path}")
      set(mode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
               WORLD_EXECUTE)
    else()
      execute_process(COMMAND test -x "${path}" RESULT_VARIABLE not_a_program)
      set(mode OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
      if(NOT not_a_program)
        list(APPEND mode OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)
      endif()
    endif()
    file(CHMOD "${path}" PERMISSIONS ${mode})
  endforeach()
  if(paths)
    execute_process(COMMAND env TZ=UTC0 touch -h -t ${stamp} ${paths} COMMAND_ERROR_IS_FATAL ANY)
  endif()
elseif(CPACK_GENERATOR STREQUAL "DEB")
  # After: the .deb's own archive takes its members' modes from the files
  # cpack wrote them to, under the umask. It is written again with ar's
  # deterministic headers: mode 0644, owner 0 and date 0 for each member.
  foreach(package IN LISTS CPACK_PACKAGE_FILES)
    set(members ${CPACK_TOPLEVEL_DIRECTORY}/deb-members)
    file(REMOVE_RECURSE ${members})
    file(MAKE_DIRECTORY ${members})
    execute_process(COMMAND ${CPACK_CALCULATORS_AR} x ${package} WORKING_DIRECTORY ${members}
                    COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE ${package})
    execute_process(COMMAND ${CPACK_CALCULATORS_AR} rcDS ${package} debian-binary control.tar.gz
                            data.tar.gz
                    WORKING_DIRECTORY ${members} COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()

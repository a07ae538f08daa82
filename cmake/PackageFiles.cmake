# Run by cpack before it packs the files it installed (CPACK_PRE_BUILD_SCRIPTS)
# and after it made each package (CPACK_POST_BUILD_SCRIPTS), so that neither
# the builder's umask nor a file's own age reaches a package's bytes.

# deterministic_tar_gz(<folder> <archive> <member>...): the members of the
# folder in an archive whose bytes depend on nothing but their contents,
# names and modes: sorted by name, owned by 0:0, dated SOURCE_DATE_EPOCH, and
# compressed with gzip -9n, which stores no name or date of its own.
function(deterministic_tar_gz folder archive)
  execute_process(COMMAND ${CPACK_CALCULATORS_TAR} --create --format=gnu --sort=name
                          --owner=0 --group=0 --numeric-owner --mtime=@$ENV{SOURCE_DATE_EPOCH}
                          --directory=${folder} ${ARGN}
                  COMMAND ${CPACK_CALCULATORS_GZIP} -9n
                  OUTPUT_FILE ${archive} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

if(NOT CPACK_PACKAGE_FILES)
  # Before: every folder gets the mode 0755, every program 0755 and every
  # other file 0644, and all are dated SOURCE_DATE_EPOCH. Links keep theirs.
  string(TIMESTAMP stamp "%Y%m%d%H%M.%S" UTC) # SOURCE_DATE_EPOCH's, for touch -t
  # The folder itself too: the .tar.gz holds it as its top.
  file(GLOB_RECURSE paths LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
  list(APPEND paths "${CPACK_TEMPORARY_DIRECTORY}")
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
  # After: the .deb's Installed-Size is counted from what it installs, as
  # dpkg-gencontrol counts it (each file in KiB rounded up, each folder 1),
  # rather than from the sizes the build machine's filesystem gives folders.
  # Its control archive is written again with it, and the .deb's own archive
  # with ar's deterministic headers: its members took their modes from the
  # files cpack wrote them to, under the umask.
  foreach(package IN LISTS CPACK_PACKAGE_FILES)
    set(members ${CPACK_TOPLEVEL_DIRECTORY}/deb-members)
    file(REMOVE_RECURSE ${members})
    file(MAKE_DIRECTORY ${members}/data ${members}/control)
    execute_process(COMMAND ${CPACK_CALCULATORS_AR} x ${package} WORKING_DIRECTORY ${members}
                    COMMAND_ERROR_IS_FATAL ANY)
    file(ARCHIVE_EXTRACT INPUT ${members}/data.tar.gz DESTINATION ${members}/data)
    file(GLOB_RECURSE installed LIST_DIRECTORIES true "${members}/data/*")
    set(kib 0)
    foreach(path IN LISTS installed)
      if(IS_DIRECTORY "${path}" AND NOT IS_SYMLINK "${path}")
        math(EXPR kib "${kib} + 1")
      else()
        file(SIZE "${path}" bytes)
        math(EXPR kib "${kib} + (${bytes} + 1023) / 1024")
      endif()
    endforeach()
    file(ARCHIVE_EXTRACT INPUT ${members}/control.tar.gz DESTINATION ${members}/control)
    file(READ ${members}/control/control control)
    string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control
           "${control}")
    file(WRITE ${members}/control/control "${control}")
    # Extracted under the umask, they take 0644 again, as cpack packs them.
    file(CHMOD ${members}/control/control ${members}/control/md5sums
         PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    file(REMOVE ${members}/control.tar.gz)
    deterministic_tar_gz(${members}/control ${members}/control.tar.gz ./md5sums ./control)
    file(REMOVE ${package})
    execute_process(COMMAND ${CPACK_CALCULATORS_AR} rcDS ${package} debian-binary control.tar.gz
                            data.tar.gz
                    WORKING_DIRECTORY ${members} COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
elseif(CPACK_GENERATOR STREQUAL "TGZ")
  # After: the .tar.gz is written again from the files cpack packed, with its
  # members in the order of their names rather than the filesystem's, and
  # owned by 0:0, whoever builds.
  foreach(package IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(top ${CPACK_TEMPORARY_DIRECTORY} NAME)
    get_filename_component(staging ${CPACK_TEMPORARY_DIRECTORY} DIRECTORY)
    file(REMOVE ${package})
    deterministic_tar_gz(${staging} ${package} ${top})
  endforeach()
endif()

# The files of a package, before it is packed: every folder and program gets
# the mode 0755 and every other file 0644, whatever the builder's umask, and
# all are dated SOURCE_DATE_EPOCH, however old or new they are.
#   fix_modes_and_dates(<root> <seconds since 1970>)
# cmake/BinaryPackages.cmake and cmake/WindowsPackage.cmake call it for the
# .deb, the .tar.gz and the .zip; cpack runs this file before it packs the
# .rpm (CPACK_PRE_BUILD_SCRIPTS), for its tree.
function(fix_modes_and_dates root date)
  execute_process(COMMAND chmod -R u=rwX,go=rX ${root} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND find ${root} -exec touch -h -d @${date} {} +
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# require(<tool> <package>): the tool's path in the variable of its name, or
# a stop that names the package to install.
function(require tool package)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message(FATAL_ERROR "${tool} is not installed: install ${package}")
  endif()
  set(${tool} ${found_${tool}} PARENT_SCOPE)
endfunction()

if(CPACK_TEMPORARY_DIRECTORY)
  fix_modes_and_dates(${CPACK_TEMPORARY_DIRECTORY} $ENV{SOURCE_DATE_EPOCH})
endif()

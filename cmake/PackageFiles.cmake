# The files of a package, before it is packed: every folder and program gets
# the mode 0755 and every other file 0644, whatever the builder's umask, and
# all are dated SOURCE_DATE_EPOCH, however old or new they are.
#   fix_modes_and_dates(<root> <seconds since 1970>)
# cmake/BinaryPackages.cmake calls it for the .deb and the .tar.gz; cpack runs
# this file before it packs the .rpm (CPACK_PRE_BUILD_SCRIPTS), for its tree.
function(fix_modes_and_dates root date)
  execute_process(COMMAND chmod -R u=rwX,go=rX ${root} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND find ${root} -exec touch -h -d @${date} {} +
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()

if(CPACK_TEMPORARY_DIRECTORY)
  fix_modes_and_dates(${CPACK_TEMPORARY_DIRECTORY} $ENV{SOURCE_DATE_EPOCH})
endif()

# The date that every file in the packages carries, as SOURCE_DATE_EPOCH
# (seconds since 1970): the builder's, where it is set in the environment;
# else the commit's, which a source package made by git archive holds in
# packaging/source-date-epoch, and a clone tells through git. Where none of
# them can tell, packaging stops with the reason: a package dated with the
# time it was made would differ from every other build of the same sources.
#   source_date_epoch(<source directory> <variable>)
function(source_date_epoch source out)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(${out} "$ENV{SOURCE_DATE_EPOCH}" PARENT_SCOPE)
    return()
  endif()
  file(READ "${source}/packaging/source-date-epoch" date)
  string(STRIP "${date}" date)
  if(NOT date MATCHES "^[0-9]+$")
    execute_process(COMMAND git -C "${source}" log -1 --format=%ct
                    OUTPUT_VARIABLE date ERROR_VARIABLE why RESULT_VARIABLE failed
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
    if(failed OR NOT date MATCHES "^[0-9]+$")
      if(NOT why)
        set(why "${failed}") # git could not be run at all
      endif()
      message(FATAL_ERROR "The date of these sources is unknown: they are not a source package, "
                          "and git cannot tell the commit's: ${why}. Set SOURCE_DATE_EPOCH.")
    endif()
  endif()
  set(${out} "${date}" PARENT_SCOPE)
endfunction()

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
    ask_git("${source}" date why log -1 --format=%ct)
    if(NOT date MATCHES "^[0-9]+$")
      message(FATAL_ERROR "The date of these sources is unknown: they are not a source package, "
                          "and git cannot tell the commit's: ${why}. Set SOURCE_DATE_EPOCH.")
    endif()
  endif()
  set(${out} "${date}" PARENT_SCOPE)
endfunction()

# ask_git(<clone> <output> <reason> <argument>...) runs git in the clone and
# sets output to what it printed; where it failed, or could not be run at
# all, output is empty and reason says why.
function(ask_git clone output reason)
  execute_process(COMMAND git -C "${clone}" ${ARGN}
                  OUTPUT_VARIABLE printed ERROR_VARIABLE why RESULT_VARIABLE failed
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
  if(NOT failed)
    set(why "")
  else()
    set(printed "")
    if(NOT why)
      set(why "${failed}")
    endif()
  endif()
  set(${output} "${printed}" PARENT_SCOPE)
  set(${reason} "${why}" PARENT_SCOPE)
endfunction()

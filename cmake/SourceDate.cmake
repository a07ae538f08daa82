# The date that every file in the packages carries, as SOURCE_DATE_EPOCH
# (seconds since 1970): the builder's, where it is set in the environment;
# else the commit's, which a source package made by git archive holds in
# packaging/source-date-epoch, and a clone tells through git (only where the
# sources are the top of the clone: a tree unpacked inside another
# repository is none of its commits). Where none of
# them can tell, packaging stops with the reason: a package dated with the
# time it was made would differ from every other build of the same sources.
#   source_date_epoch(<source directory> <variable>)
function(source_date_epoch source out)
  known_source_date(${source} date why)
  if(NOT date)
    message(FATAL_ERROR "The date of these sources is unknown: they are not a source package, "
                        "and git cannot tell the commit's: ${why}. Set SOURCE_DATE_EPOCH.")
  endif()
  set(${out} "${date}" PARENT_SCOPE)
endfunction()

# known_source_date(<source directory> <variable> <reason>): the same date,
# or an empty one and the reason where none can be told.
function(known_source_date source out reason)
  set(why "")
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(date "$ENV{SOURCE_DATE_EPOCH}")
  else()
    file(READ "${source}/packaging/source-date-epoch" date)
    string(STRIP "${date}" date)
    if(NOT date MATCHES "^[0-9]+$")
      why_not_a_clone("${source}" why)
      if(NOT why)
        ask_git("${source}" date why log -1 --format=%ct)
      endif()
    endif()
  endif()
  if(NOT date MATCHES "^[0-9]+$")
    set(date "")
  endif()
  set(${out} "${date}" PARENT_SCOPE)
  set(${reason} "${why}" PARENT_SCOPE)
endfunction()

# ask_git(<clone> <output> <reason> <argument>...) runs git in the clone and
# sets output to what it printed; where it failed, or could not be run at
# all, output is empty and reason says why.
function(ask_git clone output reason)
  find_program(CALCULATORS_GIT git)
  if(NOT CALCULATORS_GIT)
    set(${output} "" PARENT_SCOPE)
    set(${reason} "git is not installed (no git on PATH)" PARENT_SCOPE)
    return()
  endif()
  execute_process(COMMAND ${CALCULATORS_GIT} -C "${clone}" ${ARGN}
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

# why_not_a_clone(<directory> <reason>): empty where the directory is the
# top of a git clone that git can read, else the reason why not.
function(why_not_a_clone directory reason)
  ask_git("${directory}" top why rev-parse --show-toplevel)
  if(top)
    file(REAL_PATH "${top}" top)
    file(REAL_PATH "${directory}" real)
    if(NOT top STREQUAL real)
      set(why "${directory} lies inside the clone ${top}, and is not one of its own")
    endif()
  endif()
  set(${reason} "${why}" PARENT_SCOPE)
endfunction()

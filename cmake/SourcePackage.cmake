# Run by the targets source_package and packages as
#   cmake -DSOURCE=<clone> -DNAME=<name>-<version> -DOUTPUT=<file>.tar.gz
#         [-DONLY_FROM_A_CLONE=ON] -P
# writes the source package: git archive of the clone's last commit, each
# file under the folder NAME, folders 0755, files 0644 or 0755, every entry
# dated to the commit, and packaging/source-date-epoch holding that date.
# Where SOURCE is not the top of a git clone that git can read, it stops
# with git's reason, or, ONLY_FROM_A_CLONE, says so and makes none.
cmake_minimum_required(VERSION 3.21...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/SourceDate.cmake) # ask_git, why_not_a_clone

why_not_a_clone("${SOURCE}" why)
find_program(CALCULATORS_GIT git)
# The target packages makes the source package only from a clone.
if(why AND ONLY_FROM_A_CLONE)
  message(STATUS "No source package: ${why}")
  return()
endif()
if(why)
  message(FATAL_ERROR "The source package is made with git archive, from a git clone of the "
                      "sources, and git cannot read one here: ${why}")
endif()
execute_process(COMMAND ${CALCULATORS_GIT} -C "${SOURCE}" status --porcelain
                        --untracked-files=no
                OUTPUT_VARIABLE changes)
if(changes)
  message(WARNING "The source package holds the last commit; these changes are not in it:\n"
                  "${changes}")
endif()
# The tar is compressed here, by gzip -9n, rather than by git archive, whose
# compressor and its bytes depend on git's version.
find_program(GZIP gzip REQUIRED)
execute_process(COMMAND ${CALCULATORS_GIT} -C "${SOURCE}" -c tar.umask=022 archive --format=tar
                        "--prefix=${NAME}/" HEAD
                COMMAND ${GZIP} -9n
                OUTPUT_FILE "${OUTPUT}" COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Wrote ${OUTPUT}")

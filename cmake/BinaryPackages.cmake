# Run by the target packages as
#   cmake -DBUILD=<build tree> -DSOURCE=<source tree> -DNAME=<package>
#         -DTARBALL=<name of the .tar.gz, without .tar.gz>
#         -DBINDIR=<CMAKE_INSTALL_BINDIR> -DOBJCOPY=<objcopy> -P BinaryPackages.cmake
# makes the .deb and the .tar.gz in BUILD, each written once by its format's
# own tool from a tree installed for it:
#   the .deb     dpkg-shlibdeps for Depends, dpkg-gencontrol for the control
#                file (Installed-Size as it counts it), dpkg-deb to pack it;
#                the programs and manual pages with Debian's copyright and
#                changelog (the components Unspecified and debian), the
#                programs without the compiler's .comment, as Debian's own
#                builds strip them;
#   the .tar.gz  tar, of what cmake --install puts in place (Unspecified and
#                license) in a folder of its own name.
# Packages of the same sources are the same bytes: every file is dated
# SOURCE_DATE_EPOCH (the builder's or the commit's, cmake/SourceDate.cmake)
# and has the mode cmake/PackageFiles.cmake gives it, and is owned by 0:0;
# the archives hold their members sorted by name.
cmake_minimum_required(VERSION 3.21...3.25)
include(${CMAKE_CURRENT_LIST_DIR}/SourceDate.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/PackageFiles.cmake)
source_date_epoch(${SOURCE} date)
set(ENV{SOURCE_DATE_EPOCH} ${date})

function(run)
  execute_process(COMMAND ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# What cmake --install says it installed is told only where it fails.
function(run_quietly)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${said}")
  endif()
endfunction()

function(require tool package)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message(FATAL_ERROR "${tool} is not installed: install ${package}")
  endif()
endfunction()

# install_tree(<root> <prefix> <component>...): the components installed in
# prefix under root (DESTDIR), stripped.
function(install_tree root prefix)
  file(REMOVE_RECURSE ${root}${prefix})
  foreach(component IN LISTS ARGN)
    run_quietly(${CMAKE_COMMAND} -E env DESTDIR=${root} ${CMAKE_COMMAND} --install ${BUILD} --prefix
        ${prefix} --strip --component ${component})
  endforeach()
endfunction()

require(dpkg-deb dpkg)
require(dpkg-gencontrol dpkg-dev)
require(dpkg-shlibdeps dpkg-dev)

# The .deb, from a tree laid out as Debian's own builds lay it out:
# debian/control, debian/<package> and debian/<package>/DEBIAN.
set(work ${BUILD}/deb)
set(tree ${work}/debian/${NAME})
file(REMOVE_RECURSE ${tree})
install_tree(${tree} /usr Unspecified debian)
file(MAKE_DIRECTORY ${tree}/DEBIAN)
file(GLOB programs ${tree}/usr/${BINDIR}/*)
foreach(program IN LISTS programs)
  run(${OBJCOPY} --remove-section=.comment ${program})
endforeach()
run(dpkg-shlibdeps -Tdebian/substvars ${programs} WORKING_DIRECTORY ${work})
run(dpkg-gencontrol -p${NAME} -l${SOURCE}/packaging/changelog -Tdebian/substvars
    -Pdebian/${NAME} -fdebian/files WORKING_DIRECTORY ${work})
file(GLOB_RECURSE installed RELATIVE ${tree} ${tree}/usr/*)
set(md5sums "")
foreach(file IN LISTS installed)
  file(MD5 ${tree}/${file} sum)
  string(APPEND md5sums "${sum}  ${file}\n")
endforeach()
file(WRITE ${tree}/DEBIAN/md5sums "${md5sums}")
fix_modes_and_dates(${tree} ${date})
run(dpkg-deb --root-owner-group -Zgzip -z9 --build ${tree} ${BUILD})

# The .tar.gz.
set(tree ${BUILD}/tarball/${TARBALL})
install_tree("" ${tree} Unspecified license)
fix_modes_and_dates(${tree} ${date})
run(tar --create --format=gnu --sort=name --owner=0 --group=0 --numeric-owner
    --mtime=@${date} --directory=${BUILD}/tarball ${TARBALL}
    COMMAND gzip -9n OUTPUT_FILE ${BUILD}/${TARBALL}.tar.gz)

# Run by the target packages as
#   cmake -DBUILD=<build tree> -DSOURCE=<source tree> -DNAME=<package>
#         -DTARBALL=<name of the .tar.gz, without .tar.gz> -P BinaryPackages.cmake
# makes the .deb and the .tar.gz in BUILD, each by its format's own tools
# from a tree installed for it:
#   the .deb     debhelper, as a Debian package's build makes one, in BUILD/deb:
#                debian/control (written at configure), debian/changelog
#                (packaging/changelog), debian/copyright (LICENSE) and the
#                install in debian/<package>. dh_strip strips the programs as
#                Debian's builds do, dh_installchangelogs makes the installed
#                CHANGES.md the upstream changelog, dh_shlibdeps finds
#                Depends, dh_gencontrol counts Installed-Size, dh_md5sums
#                sums every file;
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
# As dpkg-buildpackage tells debhelper for a package that needs no root:
# any user builds it, and its files are owned by 0:0 all the same.
set(ENV{DEB_RULES_REQUIRES_ROOT} no)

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

# install_tree(<root> <prefix> <component>...): the components installed in
# prefix under root (DESTDIR), stripped.
function(install_tree root prefix)
  file(REMOVE_RECURSE ${root}${prefix})
  foreach(component IN LISTS ARGN)
    run_quietly(${CMAKE_COMMAND} -E env DESTDIR=${root} ${CMAKE_COMMAND} --install ${BUILD} --prefix
        ${prefix} --strip --component ${component})
  endforeach()
endfunction()

require(dh_builddeb debhelper)

# The .deb.
set(work ${BUILD}/deb)
file(REMOVE_RECURSE ${work}/debian/${NAME} ${work}/debian/.debhelper)
file(COPY_FILE ${SOURCE}/packaging/changelog ${work}/debian/changelog)
file(COPY_FILE ${SOURCE}/LICENSE ${work}/debian/copyright)
install_tree(${work}/debian/${NAME} /usr Unspecified)
foreach(step dh_installdocs dh_installchangelogs dh_compress dh_fixperms
             "dh_strip;--no-automatic-dbgsym" dh_shlibdeps dh_installdeb dh_gencontrol dh_md5sums)
  run(${step} WORKING_DIRECTORY ${work})
endforeach()
fix_modes_and_dates(${work}/debian/${NAME} ${date})
run(dh_builddeb --destdir=${BUILD} WORKING_DIRECTORY ${work})

# The .tar.gz.
set(tree ${BUILD}/tarball/${TARBALL})
install_tree("" ${tree} Unspecified license)
fix_modes_and_dates(${tree} ${date})
run(tar --create --format=gnu --sort=name --owner=0 --group=0 --numeric-owner
    --mtime=@${date} --directory=${BUILD}/tarball ${TARBALL}
    COMMAND gzip -9n OUTPUT_FILE ${BUILD}/${TARBALL}.tar.gz)

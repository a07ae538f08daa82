# Packages of the installed programs and manual pages: `cpack --preset release`
# makes a .tar.gz and a .deb in build/release.
set(CPACK_PACKAGE_NAME ${CALCULATORS_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Console calculators maintainers")
set(CPACK_PACKAGE_CONTACT "Console calculators maintainers <maintainers@users.noreply.c-seed-33a4f51e.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "six small interactive console calculators")
set(CPACK_PACKAGE_DESCRIPTION
    "hexagon_area, hypotenuse, sphere_volume, page_count, egg_cartons and\n\
chickens_goats each prompt for one or two numbers, check them and write\n\
exactly one result or failure text, ending with an exit status that tells\n\
which, for a person at a terminal or a script that feeds standard input.")
set(CPACK_RESOURCE_FILE_README "${PROJECT_SOURCE_DIR}/README.md")
set(CPACK_GENERATOR "TGZ;DEB")
set(CPACK_STRIP_FILES ON)
set(CPACK_CALCULATORS_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_CALCULATORS_BINARY_DIR ${PROJECT_BINARY_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageTime.cmake)
set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The dependencies are computed from the programs themselves: the C library.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)

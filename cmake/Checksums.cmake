# Run by the target packages as
#   cmake -DBUILD=<build tree> -DPACKAGES=<pattern>,... -P Checksums.cmake
# writes BUILD/SHA256SUMS: the SHA-256 of each package there that matches a
# pattern (the packages of this version), a line each, as sha256sum writes
# it (the hash, two blanks, the name), in order of name, so that
# `sha256sum -c SHA256SUMS` checks the packages, or a download of one, and
# two builds of the same sources write the same bytes.
cmake_minimum_required(VERSION 3.21...3.25)
string(REPLACE "," ";" patterns "${PACKAGES}")
list(TRANSFORM patterns PREPEND "${BUILD}/")
file(GLOB packages RELATIVE ${BUILD} ${patterns})
list(SORT packages)
set(sums "")
foreach(package IN LISTS packages)
  file(SHA256 ${BUILD}/${package} sum)
  string(APPEND sums "${sum}  ${package}\n")
endforeach()
file(WRITE ${BUILD}/SHA256SUMS "${sums}")

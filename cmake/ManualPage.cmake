# Run by the build as
#   cmake -DSOURCE=... -DOUTPUT=... -DVERSION=... -DDATE_FILE=... -DSEE_ALSO=a,b,c -P
# writes the manual page SOURCE to OUTPUT with the project's version in
# place of @VERSION@, the date of the sources in DATE_FILE (the commit's, as
# the packages are dated; where none is known, the page's own) in place of
# @DATE@, and a
# SEE ALSO section that names the section 1 pages in SEE_ALSO, the other
# calculators, so that no page names them by hand.
cmake_minimum_required(VERSION 3.21...3.25)
file(READ ${DATE_FILE} epoch)
if(epoch)
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  string(TIMESTAMP date "%Y-%m-%d" UTC)
else()
  file(TIMESTAMP ${SOURCE} date "%Y-%m-%d" UTC)
endif()
file(READ ${SOURCE} page)
string(REPLACE "@VERSION@" "${VERSION}" page "${page}")
string(REPLACE "@DATE@" "${date}" page "${page}")
string(REPLACE "," ";" names "${SEE_ALSO}")
set(references "")
foreach(name IN LISTS names)
  string(REPLACE "_" "\\_" escaped "${name}")
  list(APPEND references ".BR \\%${escaped} (1)")
endforeach()
list(JOIN references ",\n" see_also)
file(WRITE ${OUTPUT} "${page}.SH SEE ALSO\n${see_also}\n")

# Run by the build as
#   cmake -DSOURCE=... -DOUTPUT=... -DVERSION=... -DSEE_ALSO=a,b,c -P
# writes the manual page SOURCE to OUTPUT with the project's version in
# place of @VERSION@ and a SEE ALSO section that names the section 1 pages
# in SEE_ALSO, the other calculators, so that no page names them by hand.
cmake_minimum_required(VERSION 3.21...3.25)
file(READ ${SOURCE} page)
string(REPLACE "@VERSION@" "${VERSION}" page "${page}")
string(REPLACE "," ";" names "${SEE_ALSO}")
set(references "")
foreach(name IN LISTS names)
  string(REPLACE "_" "\\_" escaped "${name}")
  list(APPEND references ".BR \\%${escaped} (1)")
endforeach()
list(JOIN references ",\n" see_also)
file(WRITE ${OUTPUT} "${page}.SH SEE ALSO\n${see_also}\n")

# Run by the build as `cmake -DSOURCE=... -DOUTPUT=... -DSEE_ALSO=a,b,c -P`:
# writes the manual page SOURCE to OUTPUT with a SEE ALSO section that names
# the section 1 pages in SEE_ALSO, the other calculators, so that no page
# names them by hand.
file(READ ${SOURCE} page)
string(REPLACE "," ";" names "${SEE_ALSO}")
set(references "")
foreach(name IN LISTS names)
  string(REPLACE "_" "\\_" escaped "${name}")
  list(APPEND references ".BR \\%${escaped} (1)")
endforeach()
list(JOIN references ",\n" see_also)
file(WRITE ${OUTPUT} "${page}.SH SEE ALSO\n${see_also}\n")

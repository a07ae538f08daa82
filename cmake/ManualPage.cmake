# Run by the build as
#   cmake -DSOURCE=... -DSHARED=... -DOUTPUT=... -DVERSION=... -DDATE_FILE=... -DSEE_ALSO=a,b,c
#         [-DPLATFORM=windows] -P
# writes the manual page SOURCE to OUTPUT with the project's version in
# place of @VERSION@, the date of the sources in DATE_FILE (the commit's, as
# the packages are dated; where none is known, the page's own) in place of
# @DATE@, each paragraph of SHARED (man/shared.roff) in place of a line that
# holds its name alone (@READING@), and a SEE ALSO section that names the
# section 1 pages in SEE_ALSO, the other calculators, so that no page names
# them by hand. A line that names no paragraph of SHARED stops it.
# For Windows, the page that the .zip carries as text: a paragraph's Windows
# form where SHARED has one, none of the lines between .\" @ON_POSIX@ and
# .\" @END@ (a shell's syntax, signals, what glibc does), each command of
# the examples after the prompt of cmd or PowerShell, >, not the shell's $,
# and a SEE ALSO that names the other pages as the .zip holds them,
# <name>.txt. With -DTEXT=<file> -DGROFF=<groff> it writes that text too, as
# a Windows text file: plain ASCII, unhyphenated, without a manual page's
# header and footer, each line ending in CR LF, which Notepad and cmd's type
# show as written.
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

# The shared paragraphs: each from a line .\" @NAME@ to the next such line,
# taken from the last, so that each ends where the one after it begins; a
# line .\" @NAME@ windows begins its Windows form.
file(READ ${SHARED} shared)
set(shared "\n${shared}")
string(REGEX MATCHALL "\n\\.\\\\\" @[A-Z_]+@( every page)?( windows)?\n" markers "${shared}")
list(REVERSE markers)
set(names "")
foreach(marker IN LISTS markers)
  string(FIND "${shared}" "${marker}" at REVERSE)
  string(LENGTH "${marker}" length)
  math(EXPR from "${at} + ${length}")
  string(SUBSTRING "${shared}" ${from} -1 paragraph)
  string(SUBSTRING "${shared}" 0 ${at} shared)
  if(NOT paragraph MATCHES "\n$")
    string(APPEND paragraph "\n")
  endif()
  string(REGEX MATCH "@[A-Z_]+@" name "${marker}")
  if(marker MATCHES " windows\n$")
    set(windows_${name} "${paragraph}")
  else()
    set(paragraph_${name} "${paragraph}")
    list(APPEND names ${name})
  endif()
endforeach()
if(PLATFORM STREQUAL "windows")
  string(REGEX REPLACE "\n\\.\\\\\" @ON_POSIX@\n[^@]*\n\\.\\\\\" @END@\n" "\n" page "${page}")
  string(REPLACE "\n    $ " "\n    > " page "${page}")
endif()
foreach(name IN LISTS names)
  if(PLATFORM STREQUAL "windows" AND DEFINED windows_${name})
    set(paragraph_${name} "${windows_${name}}")
  endif()
  string(REPLACE "\n${name}\n" "\n${paragraph_${name}}" page "${page}")
endforeach()
if(page MATCHES "\n(@[A-Z_]+@)\n")
  message(FATAL_ERROR "${SOURCE}: ${CMAKE_MATCH_1} names no paragraph of ${SHARED}")
endif()
string(REPLACE "," ";" names "${SEE_ALSO}")
set(references "")
foreach(name IN LISTS names)
  string(REPLACE "_" "\\_" escaped "${name}")
  if(PLATFORM STREQUAL "windows")
    list(APPEND references "\\%${escaped}.txt")
  else()
    list(APPEND references ".BR \\%${escaped} (1)")
  endif()
endforeach()
if(PLATFORM STREQUAL "windows")
  list(APPEND references "README.txt")
  # Plain ASCII has no pi.
  string(REPLACE "\\(*p" "pi" page "${page}")
endif()
list(JOIN references ",\n" see_also)
file(WRITE ${OUTPUT} "${page}.SH SEE ALSO\n${see_also}\n")

if(NOT TEXT)
  return()
endif()
execute_process(COMMAND ${GROFF} -man -Tascii -rHY=0 -P-cbou ${OUTPUT} OUTPUT_VARIABLE text
                ERROR_VARIABLE warnings COMMAND_ERROR_IS_FATAL ANY)
if(warnings)
  message(FATAL_ERROR "${OUTPUT}: groff warns: ${warnings}")
endif()
# The header is the first line, the footer the last that is not empty.
string(FIND "${text}" "\n" header_end)
math(EXPR header_end "${header_end} + 1")
string(SUBSTRING "${text}" ${header_end} -1 text)
string(REGEX REPLACE "^\n+" "" text "${text}")
string(REGEX REPLACE "\n+$" "" text "${text}")
string(REGEX REPLACE "\n[^\n]*$" "" text "${text}")
string(REGEX REPLACE "\n+$" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${TEXT} "${text}")

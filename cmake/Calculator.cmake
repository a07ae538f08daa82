include_guard(GLOBAL)
include(cmake/Install.cmake)

# Every calculator is built into one directory, bin/ of the build tree (with a
# multi-config generator, bin/<config>/), so that tests and the benchmark find
# each by its name alone.
set(CALCULATORS_PROGRAM_DIR ${PROJECT_BINARY_DIR}/bin)

# Gives target the directory of the built calculators and their names, as
# the macros CALCULATORS_PROGRAM_DIR and CALCULATORS_LISTED (separated by
# blanks), and builds them before it.
function(target_finds_calculators target)
  list(GET CALCULATORS 0 any)
  list(JOIN CALCULATORS " " names)
  target_compile_definitions(${target} PRIVATE
    "CALCULATORS_PROGRAM_DIR=\"$<TARGET_FILE_DIR:${any}>\""
    "CALCULATORS_LISTED=\"${names}\"")
  add_dependencies(${target} ${CALCULATORS})
endfunction()

# The calculators throw nothing and ask no types at run time. Built without
# exceptions and RTTI, no build of them needs the C++ runtime library: an
# unoptimised one would otherwise refer to its exception personality routine.
function(target_needs_only_the_c_library target)
  target_compile_options(${target} PRIVATE -fno-exceptions -fno-rtti)
endfunction()

# What a Windows program tells of itself, where a program copied out of its
# folder can be asked (Explorer's Properties): the version resource, made of
# the one version the build knows, the calculator's line of its manual page's
# NAME, and LICENSE's first line and copyright. The file written to <out>.
function(windows_version_resource name out)
  file(STRINGS ${PROJECT_SOURCE_DIR}/man/${name}.1 page)
  set(description "")
  set(naming OFF)
  foreach(line IN LISTS page)
    if(line MATCHES "^\\.SH")
      set(naming OFF)
      if(line STREQUAL ".SH NAME")
        set(naming ON)
      endif()
    elseif(naming)
      string(APPEND description " ${line}")
    endif()
  endforeach()
  string(REGEX REPLACE ".* \\\\- " "" description "${description}")
  string(REGEX REPLACE "\\\\(.)" "\\1" description "${description}")
  string(STRIP "${description}" description)
  read_licence(licence copyright holder)
  string(REGEX MATCH "^[^\n]*" licence_name "${licence}")
  string(STRIP "${copyright}" copyright)
  set(version_numbers ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0)
  set(resource ${CMAKE_BINARY_DIR}/version/${name}.rc)
  file(CONFIGURE OUTPUT ${resource} @ONLY CONTENT [[
#include <winver.h>

VS_VERSION_INFO VERSIONINFO
FILEVERSION @version_numbers@
PRODUCTVERSION @version_numbers@
FILEFLAGSMASK VS_FFI_FILEFLAGSMASK
FILEFLAGS 0
FILEOS VOS_NT_WINDOWS32
FILETYPE VFT_APP
FILESUBTYPE VFT2_UNKNOWN
BEGIN
  BLOCK "StringFileInfo"
  BEGIN
    BLOCK "040904B0"
    BEGIN
      VALUE "FileDescription", "@description@"
      VALUE "FileVersion", "@PROJECT_VERSION@"
      VALUE "InternalName", "@name@"
      VALUE "LegalCopyright", "@copyright@, @licence_name@"
      VALUE "OriginalFilename", "@name@.exe"
      VALUE "ProductName", "console calculators"
      VALUE "ProductVersion", "@PROJECT_VERSION@"
    END
  END
  BLOCK "VarFileInfo"
  BEGIN
    VALUE "Translation", 0x409, 1200
  END
END
]])
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/man/${name}.1)
  set(${out} ${resource} PARENT_SCOPE)
endfunction()

# add_calculator(<name>) builds the calculator of the directory <name>, laid
# out as every calculator is:
#   <name>.cpp      its computation, pure functions only (declared in <name>.hpp)
#   dialogue.cpp    its dialogue on an input and an output, <name>::runDialogue
#   <name>_test.cpp the computation's unit tests
# and installs its manual page, man/<name>.1. tools/check-agreement names
# all that a calculator owes, these and the rest. What is the same for every calculator
# but its name, the dialogue's header and the main that runs the dialogue on
# standard input and output, is console/dialogue.hpp and console/main.cpp,
# compiled for each calculator with CALCULATOR defined as its name.
# The computation and the dialogue form a library, <name>_lib, so that tests
# and fuzz targets link them without a main.
function(add_calculator name)

  set(source ${PROJECT_SOURCE_DIR}/${name})
  add_library(${name}_lib STATIC ${source}/${name}.cpp ${source}/dialogue.cpp)
  target_include_directories(${name}_lib PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name}_lib PUBLIC CALCULATOR=${name})
  target_link_libraries(${name}_lib PUBLIC console)
  target_needs_only_the_c_library(${name}_lib)
  # Every power is the C library's pow, called at run time: optimising
  # compilers otherwise turn pow(x, 2.0) into x * x, which rounds some exact
  # halfway squares the other way, so that builds would print different digits.
  target_compile_options(${name}_lib PRIVATE -fno-builtin-pow)

  set(sources ${PROJECT_SOURCE_DIR}/console/main.cpp)
  if(WIN32)
    windows_version_resource(${name} resource)
    list(APPEND sources ${resource})
  endif()
  add_executable(${name} ${sources})
  if(WIN32)
    # The link map tells which parts of the C runtime are linked into the
    # program, whose notices the .zip carries.
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/maps)
    target_link_options(${name} PRIVATE LINKER:-Map=${CMAKE_BINARY_DIR}/maps/${name}.map)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CALCULATORS_PROGRAM_DIR})
  target_link_libraries(${name} PRIVATE ${name}_lib)
  target_needs_only_the_c_library(${name})
  # The compiler's helpers for arithmetic that the processor lacks (64-bit
  # division on 32-bit ones) are linked into the program, not taken from
  # libgcc_s, which g++ otherwise searches first.
  target_link_options(${name} PRIVATE -static-libgcc)
  if(CALCULATORS_STATIC)
    target_link_options(${name} PRIVATE -static)
  endif()
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install_manual_page(${name})

  if(CALCULATORS_TESTING)
    add_executable(${name}_test ${source}/${name}_test.cpp)
    target_link_libraries(${name}_test PRIVATE ${name}_lib)
    target_uses_googletest(${name}_test)
    # Label unit: the computations' and the readers' own tests, which a
    # build that differs only in how they are compiled runs alone (native).
    add_googletest_tests(${name}_test TIMEOUT 15 PROPERTIES LABELS unit)
  endif()
endfunction()

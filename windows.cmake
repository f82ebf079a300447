# The Windows build, cross-compiled with MinGW-w64 (tools/mingw-w64.cmake):
# static executables that import only Windows' own DLLs. libcsv and GMP's
# mini-gmp come from Debian's source packages, ReadStat from its upstream
# tarball in Debian's archive, all unpacked by tools/windows-sources into
# SF36_WINDOWS_SOURCES.
enable_language(C)
include(required_program.cmake)
sf36_require_program(dpkg-source dpkg-dev "" "unpacking Debian's sources of libcsv and GMP (tools/windows-sources)")
sf36_require_program(g++ g++ "" "the icon's exporter, built for this machine")
option(SF36_PACKAGING "Make the zip's and installer's own files: the notices of the libraries linked in" ON)
if(SF36_PACKAGING)
  sf36_require_program(makensis nsis SF36_PACKAGING "the installer (packaging/windows/make_windows.sh)")
endif()
set(SF36_WINDOWS_SOURCES ${CMAKE_BINARY_DIR}/sources CACHE PATH "Debian's sources of libcsv, GMP and ReadStat")
# Off where Debian's archive serves no ReadStat tarball: sf36-score.exe then refuses SPSS and Stata files.
option(SF36_WINDOWS_READSTAT "SPSS and Stata files in sf36-score.exe, through ReadStat built here" ON)
set(unpacked EXISTS ${SF36_WINDOWS_SOURCES}/libcsv/libcsv.c AND EXISTS ${SF36_WINDOWS_SOURCES}/gmp/mini-gmp/mini-gmp.c)
set(without_readstat "")
if(SF36_WINDOWS_READSTAT)
  list(APPEND unpacked AND EXISTS ${SF36_WINDOWS_SOURCES}/readstat/src/readstat.h
       AND EXISTS ${SF36_WINDOWS_SOURCES}/readstat/debian-source)
else()
  set(without_readstat --without-readstat)
endif()
if(NOT (${unpacked}))
  execute_process(COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tools/windows-sources ${SF36_WINDOWS_SOURCES} ${without_readstat}
                  COMMAND_ERROR_IS_FATAL ANY)
endif()

add_link_options(-static $<$<CONFIG:Release>:-s>)
# Windows' own wide-character entry points and UTF-16 texts throughout.
# Windows 10's per-monitor density calls.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00 WINVER=0x0A00)

# Their own code, built as their authors wrote it: no warnings of ours.
add_library(csv STATIC ${SF36_WINDOWS_SOURCES}/libcsv/libcsv.c)
target_include_directories(csv PUBLIC ${SF36_WINDOWS_SOURCES}/libcsv)
target_compile_options(csv PRIVATE -w)
# mini-gmp and mini-mpq under GMP's own header name, as the Linux build has
# it; in one unit, mini-mpq.c then taking mini-gmp.c's own definitions, as
# its README says (apart, 6.2.1's lacks one).
file(WRITE ${CMAKE_BINARY_DIR}/gmp/gmp.h "#include <mini-gmp.h>\n#include <mini-mpq.h>\n")
file(WRITE ${CMAKE_BINARY_DIR}/gmp/mini-gmp-mpq.c "#include <mini-gmp.c>\n#include <mini-mpq.c>\n")
add_library(gmp STATIC ${CMAKE_BINARY_DIR}/gmp/mini-gmp-mpq.c)
target_include_directories(gmp PUBLIC ${SF36_WINDOWS_SOURCES}/gmp/mini-gmp ${CMAKE_BINARY_DIR}/gmp)
target_compile_options(gmp PRIVATE -w)
set(CSV_LIBRARY csv)
set(GMP_LIBRARY gmp)

# ReadStat for .sav, .zsav and .dta alone (no SAS, no text formats, no
# command-line tool), with zlib's static library by its path, so that no
# zlib1.dll is needed, and for iconv a converter of our own over Windows'
# code pages, built with our warnings.
if(SF36_WINDOWS_READSTAT)
  add_library(iconv_windows STATIC batch/platform/iconv_windows/iconv_windows.cpp)
  target_include_directories(iconv_windows PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/batch/platform/iconv_windows)
  find_library(SF36_ZLIB_STATIC NAMES libz.a REQUIRED)
  set(readstat ${SF36_WINDOWS_SOURCES}/readstat/src)
  add_library(readstat STATIC
    ${readstat}/CKHashTable.c
    ${readstat}/readstat_bits.c
    ${readstat}/readstat_convert.c
    ${readstat}/readstat_error.c
    ${readstat}/readstat_io_unistd.c
    ${readstat}/readstat_malloc.c
    ${readstat}/readstat_metadata.c
    ${readstat}/readstat_parser.c
    ${readstat}/readstat_value.c
    ${readstat}/readstat_variable.c
    ${readstat}/readstat_writer.c
    ${readstat}/spss/readstat_sav.c
    ${readstat}/spss/readstat_sav_compress.c
    ${readstat}/spss/readstat_sav_parse.c
    ${readstat}/spss/readstat_sav_parse_timestamp.c
    ${readstat}/spss/readstat_sav_read.c
    ${readstat}/spss/readstat_sav_write.c
    ${readstat}/spss/readstat_spss.c
    ${readstat}/spss/readstat_spss_parse.c
    ${readstat}/spss/readstat_zsav_compress.c
    ${readstat}/spss/readstat_zsav_read.c
    ${readstat}/spss/readstat_zsav_write.c
    ${readstat}/stata/readstat_dta.c
    ${readstat}/stata/readstat_dta_parse_timestamp.c
    ${readstat}/stata/readstat_dta_read.c
    ${readstat}/stata/readstat_dta_write.c
  )
  target_include_directories(readstat PUBLIC ${readstat})
  target_compile_definitions(readstat PRIVATE HAVE_ZLIB=1)
  target_compile_options(readstat PRIVATE -w)
  target_link_libraries(readstat PUBLIC iconv_windows ${SF36_ZLIB_STATIC})
  set(READSTAT_LIBRARY readstat)
endif()

# Tests run under Wine, in a prefix of the build's own, as wide as the programs.
if(SF36_WINDOWS_ARCH STREQUAL "i686")
  set(SF36_WINEARCH win32)
else()
  set(SF36_WINEARCH win64)
endif()
set(SF36_WINE ${CMAKE_BINARY_DIR}/wine_run)
file(WRITE ${SF36_WINE} "#!/bin/sh\nSF36_WINEARCH=${SF36_WINEARCH} exec ${CMAKE_CURRENT_SOURCE_DIR}/tests/wine_run.sh \"$@\"\n")
file(CHMOD ${SF36_WINE} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${SF36_WINE} ${CMAKE_BINARY_DIR}/wine/prefix)

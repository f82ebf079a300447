# The Windows build, cross-compiled with MinGW-w64 (tools/mingw-w64.cmake):
# static executables that import only Windows' own DLLs. libcsv and GMP's
# mini-gmp come from Debian's source packages, ReadStat from its upstream
# tarball in Debian's archive, all unpacked by tools/sources (which
# tools/setup runs) into SF36_WINDOWS_SOURCES.
enable_language(C)
include(required_program.cmake)
sf36_require_program(g++ g++ "" "the icon's exporter, built for this machine")
option(SF36_PACKAGING "Make the zip's and installer's own files: the notices of the libraries linked in" ON)
if(SF36_PACKAGING)
  sf36_require_program(makensis nsis SF36_PACKAGING "the installer (packaging/windows/make_windows.sh)")
endif()
set(SF36_WINDOWS_SOURCES ${SF36_SOURCES} CACHE PATH "Debian's sources of libcsv and GMP, and ReadStat's, as tools/sources unpacks them")
# Off where Debian's archive serves no ReadStat tarball: sf36-score.exe then refuses SPSS and Stata files.
option(SF36_WINDOWS_READSTAT "SPSS and Stata files in sf36-score.exe, through ReadStat built here" ON)
set(unpacked EXISTS ${SF36_WINDOWS_SOURCES}/libcsv/libcsv.c AND EXISTS ${SF36_WINDOWS_SOURCES}/gmp/mini-gmp/mini-gmp.c)
if(SF36_WINDOWS_READSTAT)
  list(APPEND unpacked AND EXISTS ${SF36_WINDOWS_SOURCES}/readstat/debian-source)
endif()
if(NOT (${unpacked}))
  message(FATAL_ERROR "The Windows build's sources are not unpacked at ${SF36_WINDOWS_SOURCES}: run tools/setup "
                      "package-windows, or tools/sources ${SF36_WINDOWS_SOURCES}")
endif()

add_link_options(-static $<$<CONFIG:Release>:-s>)
# Each function in a section of its own, which the linker drops where
# nothing calls it. Not -fdata-sections: MinGW's GCC then puts zero-filled
# objects in .data sections, which take file space, and sf36-score.exe's
# output buffers alone grow it by 77 KB.
add_compile_options(-ffunction-sections)
add_link_options(-Wl,--gc-sections)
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

# ReadStat, built by third_party/readstat as on Linux.
if(SF36_WINDOWS_READSTAT)
  set(SF36_READSTAT_SOURCE ${SF36_WINDOWS_SOURCES}/readstat CACHE PATH "ReadStat's upstream sources, unpacked by tools/sources")
  add_subdirectory(third_party/readstat)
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

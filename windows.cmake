# The Windows build, cross-compiled with MinGW-w64 (tools/mingw-w64.cmake):
# static executables that import only Windows' own DLLs. libcsv and GMP's
# mini-gmp come from Debian's source packages, unpacked by
# tools/windows-sources into SF36_WINDOWS_SOURCES.
enable_language(C)
set(SF36_WINDOWS_SOURCES ${CMAKE_BINARY_DIR}/sources CACHE PATH "Debian's sources of libcsv and GMP")
if(NOT EXISTS ${SF36_WINDOWS_SOURCES}/libcsv/libcsv.c OR NOT EXISTS ${SF36_WINDOWS_SOURCES}/gmp/mini-gmp/mini-gmp.c)
  execute_process(COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tools/windows-sources ${SF36_WINDOWS_SOURCES}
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

# Tests run under Wine, in a prefix of the build's own.
set(SF36_WINE ${CMAKE_CURRENT_SOURCE_DIR}/tests/wine_run.sh)
set(CMAKE_CROSSCOMPILING_EMULATOR ${SF36_WINE} ${CMAKE_BINARY_DIR}/wine/prefix)

# Cross-building the Windows programs with Debian's MinGW-w64: 32-bit
# (i686), which every Windows from 7 to 11 runs, 32- and 64-bit alike;
# POSIX threads, for std::thread and friends in the tests. x86_64 only for
# the tests of a machine that runs no 32-bit programs, 32-bit Wine's among
# them.
set(SF36_WINDOWS_ARCH i686 CACHE STRING "The Windows programs' processor: i686, as they ship, or x86_64")
set_property(CACHE SF36_WINDOWS_ARCH PROPERTY STRINGS i686 x86_64)
set(CMAKE_SYSTEM_NAME Windows)
if(SF36_WINDOWS_ARCH STREQUAL "i686")
  set(CMAKE_SYSTEM_PROCESSOR x86)
else()
  set(CMAKE_SYSTEM_PROCESSOR AMD64)
endif()
set(CMAKE_C_COMPILER ${SF36_WINDOWS_ARCH}-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER ${SF36_WINDOWS_ARCH}-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER ${SF36_WINDOWS_ARCH}-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${SF36_WINDOWS_ARCH}-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

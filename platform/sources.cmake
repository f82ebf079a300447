# What differs by system, each file named for its own: the arguments,
# files and messages in UTF-8, the output written whole or not at all, and
# the temporaries removed whatever ends the run.
set(SF36_PLATFORM_SOURCES ${CMAKE_CURRENT_LIST_DIR}/output_file.cpp ${CMAKE_CURRENT_LIST_DIR}/messages.cpp)
# ReadStat's reading of a file through our own descriptor or handle.
set(SF36_STAT_IO_SOURCES ${CMAKE_CURRENT_LIST_DIR}/stat_file_io.cpp)
if(WIN32)
  foreach(name catalogue output_file removed_on_signal system temporary_copy)
    list(APPEND SF36_PLATFORM_SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}_windows.cpp)
  endforeach()
  list(APPEND SF36_PLATFORM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/errno_windows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/unique_file_windows.cpp
  )
  list(APPEND SF36_STAT_IO_SOURCES ${CMAKE_CURRENT_LIST_DIR}/stat_file_io_windows.cpp)
else()
  foreach(name catalogue output_file removed_on_signal system temporary_copy)
    list(APPEND SF36_PLATFORM_SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}_posix.cpp)
  endforeach()
  list(APPEND SF36_PLATFORM_SOURCES ${CMAKE_CURRENT_LIST_DIR}/unnamed_file_posix.cpp)
  list(APPEND SF36_STAT_IO_SOURCES ${CMAKE_CURRENT_LIST_DIR}/stat_file_io_posix.cpp)
endif()

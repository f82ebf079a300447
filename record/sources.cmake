# An interview's record in a study file, which the window writes and
# sf36-score reads: the row and its header, and the locked append over each
# system's few calls.
set(SF36_RECORD_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/interview_record.cpp
  ${CMAKE_CURRENT_LIST_DIR}/record_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/record_time.cpp
)
if(WIN32)
  list(APPEND SF36_RECORD_SOURCES ${CMAKE_CURRENT_LIST_DIR}/record_file_windows.cpp)
else()
  list(APPEND SF36_RECORD_SOURCES ${CMAKE_CURRENT_LIST_DIR}/record_file_posix.cpp)
endif()

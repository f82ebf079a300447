# The window's definition and start-up, but for the entry (main.cpp), so
# that the tests drive the very code that runs.
set(SF36_APP_SOURCES)
foreach(name form1_create form1_definition icon start_line)
  list(APPEND SF36_APP_SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
endforeach()

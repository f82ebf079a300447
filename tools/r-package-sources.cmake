# The sources the R package compiles, read from the folders' own lists:
#   cmake -DSYSTEM=posix|windows -P tools/r-package-sources.cmake
# prints one path a line, relative to the project's folder.
get_filename_component(root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
if(SYSTEM STREQUAL "windows")
  set(WIN32 ON)
endif()
set(lists)
foreach(folder text platform scoring csv header change report batch)
  include(${root}/${folder}/sources.cmake)
  string(TOUPPER ${folder} name)
  list(APPEND lists ${SF36_${name}_SOURCES})
endforeach()
foreach(path ${lists})
  file(RELATIVE_PATH relative ${root} ${path})
  message(NOTICE ${relative})
endforeach()

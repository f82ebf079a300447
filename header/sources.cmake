# The header rules: which column holds which item, each cell read as an
# answer, and the problems a record and a run report.
set(SF36_HEADER_SOURCES)
foreach(name cell_code header item_column item_naming number_code problems)
  list(APPEND SF36_HEADER_SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
endforeach()

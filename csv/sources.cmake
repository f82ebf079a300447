# CSV as spreadsheets write it: the dialect, the cells, the decimal mark,
# what comes before the header, and lines written back.
set(SF36_CSV_SOURCES)
foreach(name csv_cells csv_line decimal_mark dialect figures_line head_layout)
  list(APPEND SF36_CSV_SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
endforeach()

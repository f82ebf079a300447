# sf36-score's own parts: its command line and input, the CSV path and, where
# ReadStat is had, the SPSS and Stata path.
set(SF36_BATCH_SOURCES)
foreach(name changes_csv command_line input_kind items_option output_stream record_scorer run_report csv/header_hint csv/score_csv csv/text_stream)
  list(APPEND SF36_BATCH_SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
endforeach()
set(SF36_BATCH_STAT_SOURCES)
foreach(name score_stat_file score_stat_input stat_changes stat_csv stat_date stat_dictionary stat_writer)
  list(APPEND SF36_BATCH_STAT_SOURCES ${CMAKE_CURRENT_LIST_DIR}/stat/${name}.cpp)
endforeach()
# Without ReadStat (a Windows build without its sources), SPSS and Stata files are refused.
set(SF36_BATCH_NO_STAT_SOURCES ${CMAKE_CURRENT_LIST_DIR}/stat/score_stat_input_windows.cpp)

# Change between visits: a respondent's interviews put in order and paired,
# each measure's change and the thresholds it is judged by; no Qt.
set(SF36_CHANGE_SOURCES)
foreach(name change_value id_index packed_answers visit_reading visit_study)
  list(APPEND SF36_CHANGE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
endforeach()

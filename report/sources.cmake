# The study's report: the study gathered as it is scored, its statistics,
# and the page in HTML with its charts, in Russian or English.
set(SF36_REPORT_SOURCES)
foreach(name baseline_study follow_up_figures follow_up_section patient_sheet report_charts report_html report_words student_t
             study value_counts)
  list(APPEND SF36_REPORT_SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
endforeach()

# The study's report: the study gathered as it is scored, its statistics,
# and the page in HTML with its charts, in Russian or English.
set(SF36_REPORT_SOURCES)
foreach(name baseline_study comparison_table described_column f_and_chi_squared follow_up_figures follow_up_section
             group_tests group_words incomplete_functions patient_sheet report_charts report_columns report_html
             report_words scales_legend student_t study value_counts)
  list(APPEND SF36_REPORT_SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
endforeach()

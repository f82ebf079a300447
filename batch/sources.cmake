# The Qt-free sources, listed once for the program's build and the fuzzing
# build: the scoring core and the reading and writing of CSV files, and on
# Linux of SPSS and Stata files.
set(SF36_SCORING_SOURCES
  scoring/items.cpp
  scoring/norm_based.cpp
  scoring/rand36_scales.cpp
  scoring/record_scores.cpp
  scoring/rounding.cpp
  scoring/sf12_summaries.cpp
)
# An interview's record in a study file, which the window writes and
# sf36-score reads: the row and its header, as sf36-score writes scores.
set(SF36_RECORD_SOURCES
  batch/common/csv_line.cpp
  batch/common/item_names.cpp
  batch/common/record_figures.cpp
  batch/common/score_columns.cpp
  batch/common/text.cpp
  batch/common/text_encoding.cpp
  batch/csv/csv_cells.cpp
  batch/csv/decimal_mark.cpp
  batch/csv/dialect.cpp
  batch/record/interview_record.cpp
  batch/record/record_time.cpp
)
# The shared part, the CSV path, then each system's own code and, where
# ReadStat is had, the SPSS and Stata path.
set(SF36_BATCH_SOURCES
  batch/common/cell_code.cpp
  batch/common/command_line.cpp
  batch/common/header.cpp
  batch/common/input_kind.cpp
  batch/common/item_column.cpp
  batch/common/output_stream.cpp
  batch/common/problems.cpp
  batch/csv/head_layout.cpp
  batch/csv/header_hint.cpp
  batch/csv/score_csv.cpp
  batch/csv/text_stream.cpp
  batch/platform/output_file.cpp
  batch/report/report_charts.cpp
  batch/report/report_html.cpp
  batch/report/report_words.cpp
  batch/report/student_t.cpp
  batch/report/study.cpp
  batch/report/value_counts.cpp
)
set(SF36_STAT_SOURCES
  batch/platform/stat_file_io.cpp
  batch/stat/score_stat_file.cpp
  batch/stat/score_stat_input.cpp
  batch/stat/stat_csv.cpp
  batch/stat/stat_dictionary.cpp
  batch/stat/stat_writer.cpp
)
if(WIN32)
  list(APPEND SF36_RECORD_SOURCES
    batch/platform/system_windows.cpp
    batch/platform/utf16_windows.cpp
    batch/record/record_file_windows.cpp
  )
  list(APPEND SF36_BATCH_SOURCES
    batch/platform/output_file_windows.cpp
    batch/platform/removed_on_signal_windows.cpp
    batch/platform/unique_file_windows.cpp
  )
  # Without ReadStat's sources (SF36_WINDOWS_READSTAT off), SPSS and Stata files are refused.
  if(SF36_WINDOWS_READSTAT)
    list(APPEND SF36_BATCH_SOURCES ${SF36_STAT_SOURCES}
      batch/platform/stat_file_io_windows.cpp
      batch/platform/temporary_copy_windows.cpp
    )
  else()
    list(APPEND SF36_BATCH_SOURCES batch/stat/score_stat_input_windows.cpp)
  endif()
else()
  list(APPEND SF36_RECORD_SOURCES
    batch/platform/system_posix.cpp
    batch/record/record_file_posix.cpp
  )
  list(APPEND SF36_BATCH_SOURCES ${SF36_STAT_SOURCES}
    batch/platform/output_file_posix.cpp
    batch/platform/removed_on_signal_posix.cpp
    batch/platform/stat_file_io_posix.cpp
    batch/platform/temporary_copy_posix.cpp
    batch/platform/unnamed_file_posix.cpp
  )
  find_library(CSV_LIBRARY csv REQUIRED)
  find_library(GMP_LIBRARY gmp REQUIRED)
endif()

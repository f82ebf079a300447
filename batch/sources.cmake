# The Qt-free sources, listed once for the program's build and the fuzzing
# build: the scoring core and the reading and writing of CSV files, and on
# Linux of SPSS and Stata files.
set(SF36_SCORING_SOURCES
  scoring/items.cpp
  scoring/norm_based.cpp
  scoring/record_scores.cpp
  scoring/rounding.cpp
)
set(SF36_BATCH_SOURCES
  batch/cell_code.cpp
  batch/csv_cells.cpp
  batch/csv_text.cpp
  batch/decimal_mark.cpp
  batch/dialect.cpp
  batch/head_layout.cpp
  batch/header.cpp
  batch/header_hint.cpp
  batch/input_kind.cpp
  batch/item_names.cpp
  batch/options.cpp
  batch/output_file.cpp
  batch/record_figures.cpp
  batch/score_csv.cpp
  batch/text_encoding.cpp
  batch/text_stream.cpp
)
if(WIN32)
  list(APPEND SF36_BATCH_SOURCES
    batch/output_file_windows.cpp
    batch/removed_on_signal_windows.cpp
    batch/score_stat_input_windows.cpp
    batch/system_windows.cpp
    batch/wide_text_windows.cpp
  )
else()
  list(APPEND SF36_BATCH_SOURCES
    batch/output_file_posix.cpp
    batch/removed_on_signal_posix.cpp
    batch/score_stat_file.cpp
    batch/score_stat_input.cpp
    batch/stat_csv.cpp
    batch/stat_dictionary.cpp
    batch/stat_writer.cpp
    batch/system_posix.cpp
    batch/temporary_copy.cpp
  )
  find_library(CSV_LIBRARY csv REQUIRED)
  find_library(READSTAT_LIBRARY readstat REQUIRED)
  find_library(GMP_LIBRARY gmp REQUIRED)
endif()

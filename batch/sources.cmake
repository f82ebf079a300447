# The Qt-free sources, listed once for the program's build and the fuzzing
# build: the scoring core and the reading and writing of CSV, SPSS and
# Stata files.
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
  batch/removed_on_signal.cpp
  batch/score_csv.cpp
  batch/score_stat_file.cpp
  batch/stat_csv.cpp
  batch/stat_dictionary.cpp
  batch/stat_writer.cpp
  batch/text_encoding.cpp
  batch/temporary_copy.cpp
  batch/text_stream.cpp
)
find_library(CSV_LIBRARY csv REQUIRED)
find_library(READSTAT_LIBRARY readstat REQUIRED)
find_library(GMP_LIBRARY gmp REQUIRED)

# The Qt-free sources, listed once for the program's build and the fuzzing
# build: the scoring core and the reading and writing of CSV files.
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
  batch/item_names.cpp
  batch/options.cpp
  batch/output_file.cpp
  batch/score_csv.cpp
  batch/text_encoding.cpp
  batch/text_stream.cpp
)
find_library(CSV_LIBRARY csv REQUIRED)
find_library(GMP_LIBRARY gmp REQUIRED)

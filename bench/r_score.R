# sf36_score() on a CSV of generated respondents read by read.csv (integer
# columns), rounds interleaved with sf36-score on the same file under
# run-timer: one line a round, "<sf36_score() us> <sf36-score us>".
# Usage: Rscript bench/r_score.R LIBRARY CSV ROUNDS SF36-SCORE RUN-TIMER
arguments <- commandArgs(trailingOnly = TRUE)
library(sf36, lib.loc = arguments[1])
study <- utils::read.csv(arguments[2])
stopifnot(all(vapply(study, is.integer, TRUE)))
for (round in seq_len(as.integer(arguments[3]))) {
  started <- proc.time()[["elapsed"]]
  scored <- suppressWarnings(sf36_score(study))
  ours <- (proc.time()[["elapsed"]] - started) * 1e6
  stopifnot(nrow(scored) == nrow(study))
  program <- system2(arguments[5], c(arguments[4], shQuote(arguments[2])), stdout = TRUE, stderr = FALSE)
  cat(sprintf("%.0f %s\n", ours, strsplit(program, " ")[[1]][1]))
}

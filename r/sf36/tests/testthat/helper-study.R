# What the tests share: the README's sample respondents, a generated study,
# and sf36-score itself where SF36_SCORE names it (tools/r-package's CTest
# test sets it to the build's).

sample_csv <- paste(
  c(paste(c("id", paste0("Q", 1:36)), collapse = ","),
    "101,2,5,2,3,3,3,3,3,3,3,3,3,2,2,2,2,1,2,2,2,4,1,3,5,6,2,3,5,4,3,4,3,4,2,4,2",
    "102,3,3,3,3,2,2,,,3,3,2,1,1,2,NA,2,2,,2,3,,2,4,4,5,2,4,4,3,3,4,4,3,,3,2",
    "103,7,2,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,5,6,5,6,1,1,6,6,1,1,6,1,1,1,5,1,5",
    "104,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"),
  collapse = "\n")

sample_study <- function() utils::read.csv(text = sample_csv)

# Each item's highest code, in the form's order.
last_codes <- c(5, 5, rep(3, 10), rep(2, 7), 5, 6, 5, rep(6, 9), 5, rep(5, 4))

# `respondents` rows of answers with missing cells (NA) and, in one row in
# `invalid_every`, an item with a code past its list, a fraction or zero.
generated_study <- function(respondents, invalid_every = 7, seed = 36) {
  set.seed(seed)
  answers <- sapply(last_codes, function(last) sample.int(last, respondents, replace = TRUE))
  # Some rows answer little, most miss a few, one in a hundred nothing.
  gaps <- matrix(stats::runif(respondents * 36) < rep(stats::runif(respondents, 0, 0.5), 36), respondents)
  answers[gaps] <- NA
  answers[seq(5, respondents, 100), ] <- NA
  rows <- seq(3, respondents, invalid_every)
  items <- sample.int(36, length(rows), replace = TRUE)
  wrong <- c(0, 7, 9, 2.5, -1, 100)[(seq_along(rows) %% 6) + 1]
  answers[cbind(rows, items)] <- wrong
  study <- as.data.frame(answers)
  names(study) <- paste0("Q", 1:36)
  cbind(id = seq_len(respondents), site = c("north", "south", "east")[(seq_len(respondents) %% 3) + 1], study)
}

sf36_score_program <- function() {
  program <- Sys.getenv("SF36_SCORE")
  if (program == "" || !file.exists(program)) testthat::skip("SF36_SCORE does not name the sf36-score to compare with")
  program
}

# sf36-score's output for a file, every cell as text; its standard error and status as attributes.
program_output <- function(input, options = character()) {
  output <- tempfile(fileext = ".csv")
  errors <- tempfile()
  status <- system2(sf36_score_program(), c(options, "-o", shQuote(output), shQuote(input)), stderr = errors)
  scored <- if (file.exists(output)) utils::read.csv(output, colClasses = "character", na.strings = character()) else NULL
  structure(list(scored = scored, errors = readLines(errors, encoding = "UTF-8"), status = status))
}

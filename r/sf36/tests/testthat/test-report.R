# sf36_report()'s page against the one sf36-score --report writes for the
# file write.csv makes of the same data frame, the date and input's name aside.

masked <- function(page, input) {
  page <- gsub(input, "INPUT", page, fixed = TRUE)
  gsub("[0-9]{4}-[0-9]{2}-[0-9]{2}", "DATE", page)
}

reports <- list(
  plain = list(arguments = list(language = "en"), options = c("--language", "en")),
  "by site, in Russian" = list(arguments = list(by = "site", language = "ru"),
                               options = c("--by", "site", "--language", "ru")),
  "RAND, one decimal" = list(arguments = list(method = "rand36", language = "en", decimals = 1),
                             options = c("--method", "rand36", "--language", "en", "--decimals", "1")),
  "norm-based, SF-12, every problem" = list(
    arguments = list(norm_based = TRUE, sf12 = TRUE, language = "en", all_problems = TRUE),
    options = c("--norm-based", "--sf12", "--language", "en", "--all-problems")),
  "change between visits" = list(arguments = list(id = "patient", visit = "visit", language = "en"),
                                 options = c("--id", "patient", "--visit", "visit", "--language", "en")),
  "one patient's sheet" = list(arguments = list(id = "patient", visit = "visit", patient = "7", language = "ru"),
                               options = c("--id", "patient", "--visit", "visit", "--patient", "7", "--language", "ru")))

test_that("the page is the command's for the same data", {
  program <- sf36_score_program()
  study <- generated_study(2000)
  study$note <- ifelse(seq_len(nrow(study)) %% 50 == 0, "two\nlines", "")
  # Two interviews a patient, for the options of change between visits.
  study$patient <- (seq_len(nrow(study)) + 1) %/% 2
  study$visit <- (seq_len(nrow(study)) + 1) %% 2 + 1
  input <- tempfile(fileext = ".csv")
  utils::write.csv(study, input, row.names = FALSE)
  for (name in names(reports)) {
    report <- reports[[name]]
    respondents_frame <- study
    ours <- do.call(sf36_report, c(list(quote(respondents_frame), tempfile(fileext = ".html")), report$arguments))
    theirs <- tempfile(fileext = ".html")
    status <- system2(program, c(report$options, "-o", nullfile(), "--report", shQuote(theirs), shQuote(input)),
                      stderr = FALSE)
    expect_identical(status, 1L, label = name)
    page <- readChar(ours, file.size(ours), useBytes = TRUE)
    expect_identical(masked(page, "respondents_frame"), masked(readChar(theirs, file.size(theirs), useBytes = TRUE), input),
                     label = name)
    # The input named as the data frame: in the study's table, or on a patient's sheet.
    expect_match(page, "<td>respondents_frame</td>|Входной файл: respondents_frame\\.", label = name)
  }
})

test_that("the report returns its file invisibly", {
  file <- tempfile(fileext = ".html")
  study <- sample_study()
  expect_invisible(returned <- suppressWarnings(sf36_report(study, file, language = "en")))
  expect_identical(returned, file)
  expect_match(readChar(file, file.size(file), useBytes = TRUE), "^<!DOCTYPE html>")
})

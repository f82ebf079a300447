# sf36_score() on a generated study against sf36-score --decimals 10 on the
# same study's file: each score within 6e-11 of the printed one (itself
# within 5e-11 of the exact value), the same items_missing and problems.

scorings <- list(
  standard = list(options = character(), arguments = list()),
  "norm-based and SF-12" = list(options = c("--norm-based", "--sf12"),
                                arguments = list(norm_based = TRUE, sf12 = TRUE)),
  RAND = list(options = c("--method", "rand36"), arguments = list(method = "rand36")))

expect_same_figures <- function(scored, printed, label) {
  added <- names(printed)[seq(match("Q36", names(printed)) + 1, length(printed))]
  expect_identical(names(scored), names(printed), label = label)
  for (column in setdiff(added, c("items_missing", "problems"))) {
    figures <- as.numeric(ifelse(printed[[column]] == "", NA, printed[[column]]))
    expect_identical(is.na(scored[[column]]), is.na(figures), label = paste(label, column))
    expect_lt(max(abs(scored[[column]] - figures), 0, na.rm = TRUE), 6e-11, label = paste(label, column))
  }
  expect_identical(scored$items_missing, as.integer(printed$items_missing), label = label)
  expect_identical(scored$problems, printed$problems, label = label)
}

test_that("a CSV study read by read.csv scores as sf36-score scores the file", {
  sf36_score_program()
  input <- tempfile(fileext = ".csv")
  utils::write.csv(generated_study(3000), input, row.names = FALSE, na = "")
  study <- utils::read.csv(input)
  for (name in names(scorings)) {
    scoring <- scorings[[name]]
    printed <- program_output(input, c("--decimals", "10", scoring$options))
    expect_identical(printed$status, 1L)
    scored <- suppressWarnings(do.call(sf36_score, c(list(study), scoring$arguments)))
    expect_same_figures(scored, printed$scored, name)
  }
})

# Each kind of file with the missing values it declares in item 9's place:
# SPSS's user-missing code, Stata's tagged missing value.
stat_files <- list(
  sav = list(write = function(study, path) haven::write_sav(study, path),
             read = function(path) haven::read_sav(path, user_na = TRUE),
             missing = function(codes) haven::labelled_spss(ifelse(is.na(codes), 9, codes), c(refused = 9),
                                                           na_values = 9),
             kind = "haven_labelled_spss"),
  dta = list(write = function(study, path) haven::write_dta(study, path),
             read = function(path) haven::read_dta(path),
             missing = function(codes) haven::labelled(ifelse(is.na(codes), haven::tagged_na("r"), codes),
                                                       c(refused = haven::tagged_na("r"))),
             kind = "haven_labelled"))

test_that("SPSS and Stata studies read by haven score as sf36-score scores the files", {
  sf36_score_program()
  skip_if_not_installed("haven")
  for (format in names(stat_files)) {
    file <- stat_files[[format]]
    input <- tempfile(fileext = paste0(".", format))
    study <- generated_study(3000)
    study$Q9 <- file$missing(study$Q9)
    file$write(study, input)
    read <- file$read(input)
    expect_s3_class(read$Q9, file$kind)
    for (name in names(scorings)) {
      scoring <- scorings[[name]]
      label <- paste(format, name)
      printed <- program_output(input, c("--decimals", "10", "--format", "csv", scoring$options))
      expect_identical(printed$status, 1L, label = label)
      scored <- suppressWarnings(do.call(sf36_score, c(list(read), scoring$arguments)))
      # PSPP's CSV writes a missing number as a blank.
      printed$scored$Q9 <- NULL
      scored$Q9 <- NULL
      printed$scored[] <- lapply(printed$scored, trimws)
      expect_same_figures(as.data.frame(scored[names(printed$scored)]), printed$scored, label)
    }
  }
})

test_that("the warning counts the rows with invalid cells", {
  study <- generated_study(3000)
  scored <- suppressWarnings(sf36_score(study))
  rows <- sum(grepl("is not one of", scored$problems))
  expect_gt(rows, 100)
  expect_warning(sf36_score(study), paste0("^", rows, " rows have invalid cells"))
})

# Each kind of column R gives an item's answers, with missing and
# user-missing cells, against the same answers as integers.

answers_as <- function(kind, codes) {
  switch(kind,
    integer = as.integer(codes),
    double = as.double(codes),
    character = ifelse(is.na(codes), "", as.character(codes)),
    factor = factor(codes, levels = sort(unique(stats::na.omit(codes)))),
    labelled = haven::labelled(as.double(codes), c(never = 1, always = 5)),
    # SPSS's user-missing 8 and 9 stand where the others have NA.
    user_missing = haven::labelled_spss(ifelse(is.na(codes), c(8, 9), codes), c(refused = 9),
                                        na_values = 8, na_range = c(9, 10)))
}

test_that("every kind of column gives the integers' scores", {
  study <- generated_study(60, invalid_every = 1e9)
  items <- paste0("Q", 1:36)
  expected <- suppressWarnings(sf36_score(study, norm_based = TRUE, sf12 = TRUE))
  for (kind in c("integer", "double", "character", "factor", "labelled", "user_missing")) {
    if (kind %in% c("labelled", "user_missing")) skip_if_not_installed("haven")
    typed <- study
    typed[items] <- lapply(study[items], function(codes) answers_as(kind, codes))
    scored <- suppressWarnings(sf36_score(typed, norm_based = TRUE, sf12 = TRUE))
    added <- setdiff(names(expected), names(study))
    expect_identical(scored[added], expected[added], label = kind)
  }
})

test_that("a column of nothing, as read.csv makes of an empty one, is missing", {
  study <- sample_study()[1:2, ]
  study$Q5 <- NA
  expect_type(study$Q5, "logical")
  expect_identical(sf36_score(study)$items_missing, c(1L, 7L))
})

cases <- list(
  list(kind = "double 2.5", cell = 2.5, shown = "'2.5'"),
  list(kind = "integer 7", cell = 7L, shown = "'7'"),
  list(kind = "double 0", cell = 0, shown = "'0'"),
  list(kind = "text", cell = "да", shown = "'да'"),
  list(kind = "text 3.0", cell = "3.0", shown = "'3.0'"),
  list(kind = "factor level", cell = factor("x"), shown = "'x'"),
  list(kind = "logical", cell = TRUE, shown = "'TRUE'"))

test_that("an invalid cell of each kind is named as sf36-score names it", {
  for (case in cases) {
    study <- sample_study()[1, ]
    study$Q3 <- case$cell
    expect_warning(scored <- sf36_score(study), "1 row has invalid cells", label = case$kind)
    expect_identical(scored$problems, paste0("Q3: ", case$shown, " is not one of 1-3"), label = case$kind)
    expect_identical(scored$items_missing, 1L, label = case$kind)
  }
})

test_that("missing cells of every kind are no problem", {
  for (cell in list(NA_integer_, NA_real_, NaN, NA_character_, "", " ", ".", "NA", "na")) {
    study <- sample_study()[1, ]
    study$Q3 <- cell
    expect_silent(scored <- sf36_score(study))
    expect_identical(scored$problems, "")
    expect_identical(scored$items_missing, 1L)
  }
})

test_that("Stata's tagged missing values are missing", {
  skip_if_not_installed("haven")
  study <- sample_study()[1:2, ]
  study$Q3 <- haven::labelled(c(haven::tagged_na("a"), 2), c(refused = haven::tagged_na("a")))
  expect_silent(scored <- sf36_score(study))
  expect_identical(scored$items_missing, c(1L, 6L))
})

test_that("the items named by `items` are scored, other columns passed by", {
  study <- sample_study()
  renamed <- study
  names(renamed) <- c("id", paste0("answer_", 1:36))
  # A column that the header's rules would take for an item is passed by.
  renamed$Q1 <- 5
  scored <- suppressWarnings(sf36_score(renamed, items = paste0("answer_", 1:36)))
  expected <- suppressWarnings(sf36_score(study))
  expect_identical(scored$PCS, expected$PCS)
  expect_identical(scored$problems, sub("^Q1:", "answer_1:", expected$problems))
  without_transition <- sf36_score(renamed[-3], items = c("answer_1", NA, paste0("answer_", 3:36))) |>
    suppressWarnings()
  expect_identical(without_transition$PF, expected$PF)
})

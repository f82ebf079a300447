# The README's sample: its scales worked out here from the scoring's rules
# for the complete respondent, and its counts and problems as documented.

test_that("the complete respondent's scales are the rules' exact fractions", {
  scored <- suppressWarnings(sf36_score(sample_study()))
  a <- unname(unlist(sample_study()[1, paste0("Q", 1:36)]))
  gh1 <- c(5.0, 4.4, 3.4, 2.0, 1.0)[a[1]]
  bp7 <- c(6.0, 5.4, 4.2, 3.1, 2.2, 1.0)[a[21]]
  bp8 <- if (a[22] == 1) (if (a[21] == 1) 6 else 5) else 6 - a[22]
  expected <- c(
    PF = (sum(a[3:12]) - 10) / 20 * 100,
    RP = (sum(a[13:16]) - 4) / 4 * 100,
    BP = (bp7 + bp8 - 2) / 10 * 100,
    GH = (gh1 + a[33] + (6 - a[34]) + a[35] + (6 - a[36]) - 5) / 20 * 100,
    VT = ((7 - a[23]) + (7 - a[27]) + a[29] + a[31] - 4) / 20 * 100,
    SF = ((6 - a[20]) + a[32] - 2) / 8 * 100,
    RE = (sum(a[17:19]) - 3) / 3 * 100,
    MH = (a[24] + a[25] + (7 - a[26]) + a[28] + (7 - a[30]) - 5) / 25 * 100)
  expect_equal(unlist(scored[1, names(expected)]), expected, tolerance = 1e-15)
  expect_identical(scored$problems[1], "")
})

test_that("the counts of missing items and the problems are the sample's", {
  study <- sample_study()
  expect_warning(scored <- sf36_score(study), "^1 row has invalid cells")
  answers <- as.matrix(study[paste0("Q", c(1, 3:36))])
  invalid <- !is.na(answers) & answers > matrix(last_codes[-2], nrow(answers), 35, byrow = TRUE)
  expect_identical(scored$items_missing, as.integer(rowSums(is.na(answers) | invalid)))
  expect_identical(scored$problems, c("", "", "Q1: '7' is not one of 1-5", "no item answered"))
  expect_true(all(is.na(unlist(scored[4, c("PF", "RP", "BP", "GH", "VT", "SF", "RE", "MH", "PCS", "MCS")]))))
  expect_identical(names(scored), c(names(study), "PF", "RP", "BP", "GH", "VT", "SF", "RE", "MH", "PCS", "MCS",
                                    "items_missing", "problems"))
  expect_type(scored$PCS, "double")
  expect_type(scored$items_missing, "integer")
  expect_type(scored$problems, "character")
})

test_that("the scores are not rounded", {
  scored <- sf36_score(sample_study()[1:2, ])
  expect_identical(scored$RP[2], 200 / 3)
  expect_false(scored$PCS[1] == round(scored$PCS[1], 10))
})

# What stops the scoring, with sf36-score's own message: each header's
# fault against the command's on the same header, and the arguments'.

header_faults <- list(
  "an item left out" = function(study) study[names(study) != "Q5"],
  "an item twice" = function(study) cbind(study, GH1 = 3),
  "an added column's name" = function(study) cbind(study, pcs = 1),
  "both numberings" = function(study) {
    names(study)[names(study) == "Q3"] <- "Q3a"
    study
  })

test_that("a header's fault stops with sf36-score's message", {
  for (fault in names(header_faults)) {
    study <- header_faults[[fault]](sample_study())
    message <- tryCatch({
      sf36_score(study)
      ""
    }, error = conditionMessage)
    expect_true(nchar(message) > 0, label = fault)
    program <- Sys.getenv("SF36_SCORE")
    if (program != "" && file.exists(program)) {
      input <- tempfile(fileext = ".csv")
      utils::write.csv(study, input, row.names = FALSE)
      told <- program_output(input)
      expect_identical(told$status, 2L, label = fault)
      # The command places each line at the header: "INPUT:1: ".
      expect_identical(strsplit(message, "\n")[[1]], sub("^[^:]*:1: ", "", told$errors), label = fault)
    }
  }
})

test_that("the header's messages say what is wrong", {
  expect_error(sf36_score(header_faults[["an item left out"]](sample_study())), "^no column for item 5 \\(PF03\\)")
  expect_error(sf36_score(header_faults[["an item twice"]](sample_study())),
               "item 1 (GH1) is in more than one column: \"Q1\" \"GH1\"", fixed = TRUE)
  expect_error(sf36_score(header_faults[["an added column's name"]](sample_study())),
               "column \"pcs\" has the name of a column the scores add", fixed = TRUE)
})

test_that("a report of a header that cannot be scored stops, writing nothing", {
  file <- tempfile(fileext = ".html")
  left_out <- header_faults[["an item left out"]](sample_study())
  expect_error(sf36_report(left_out, file), "left_out:1: no column for item 5 (PF03)", fixed = TRUE)
  expect_false(file.exists(file))
})

test_that("options that do not go together stop as the command's do", {
  expect_error(sf36_score(sample_study(), method = "rand36", norm_based = TRUE),
               "--norm-based goes with --method sf36: the RAND-36 scoring has no norm-based scores or summaries",
               fixed = TRUE)
  expect_error(sf36_score(sample_study(), method = "sf12"), "--method takes sf36 or rand36", fixed = TRUE)
  expect_error(sf36_score(sample_study(), norm_based = NA), "norm_based and sf12 are TRUE or FALSE")
  expect_error(sf36_report(sample_study(), tempfile(), language = "de"), "--language takes ru or en", fixed = TRUE)
  expect_error(sf36_report(sample_study(), tempfile(), decimals = 11), "--decimals takes a whole number 0 to 10",
               fixed = TRUE)
  expect_error(sf36_report(sample_study(), tempfile(), colour = "red"), "unknown option --colour=red", fixed = TRUE)
  expect_error(sf36_report(sample_study(), tempfile(), NULL, "en", "sf36", FALSE, FALSE, "x"), "each option in ... is named")
  expect_error(sf36_report(sample_study(), tempfile(), by = "centre"), "centre")
})

test_that("items must name 36 columns of data, each once", {
  study <- sample_study()
  expect_error(sf36_score(study, items = paste0("Q", 1:35)), "items names the 36 item columns")
  expect_error(sf36_score(study, items = c(paste0("Q", 1:35), "Q99")), "items names no column of data: \"Q99\"",
               fixed = TRUE)
  expect_error(sf36_score(study, items = c(paste0("Q", 1:35), "Q1")), "items names column \"Q1\" twice", fixed = TRUE)
  expect_error(sf36_score(cbind(study, Q1 = 9), items = paste0("Q", 1:36)),
               "data has more than one column named \"Q1\"", fixed = TRUE)
  expect_error(sf36_score(cbind(study, PF = 1), items = paste0("Q", 1:36)),
               "column \"PF\" has the name of a column the scores add", fixed = TRUE)
  expect_error(sf36_score(as.list(study)), "data is a data frame")
  expect_error(sf36_score(cbind(study[-4], Q3 = I(as.list(1:4)))), "column \"Q3\" holds neither numbers nor text")
})

# sf36_report(): the page sf36-score --report writes, for a data frame (man/sf36_report.Rd).
sf36_report <- function(data, file, by = NULL, language = NULL, method = "sf36", norm_based = FALSE,
                        sf12 = FALSE, ...) {
  if (!is.data.frame(data)) stop("data is a data frame")
  if (!is.character(file) || length(file) != 1 || is.na(file) || file == "") stop("file is the report's file name")
  # The input's name: the data frame's, where it is given by its name.
  expression <- substitute(data)
  input <- if (is.name(expression)) as.character(expression) else "data"
  arguments <- c(scoring_arguments(chosen_method(method), norm_based, sf12), "--report", file,
                 option_arguments(list(by = by, language = language)), option_arguments(list(...)))
  csv <- tempfile(fileext = ".csv")
  errors <- tempfile()
  on.exit(unlink(c(csv, errors)))
  utils::write.csv(data, csv, row.names = FALSE)
  page <- report_page(enc2utf8(arguments), enc2utf8(csv), nullfile(), errors, enc2utf8(input),
                      as.character(utils::packageVersion("sf36")))
  connection <- base::file(file, "wb")
  on.exit(close(connection), add = TRUE)
  writeBin(charToRaw(page), connection)
  invisible(file)
}

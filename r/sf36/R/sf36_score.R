# sf36_score(): the columns sf36-score adds, added to a data frame (man/sf36_score.Rd).
sf36_score <- function(data, items = NULL, method = c("sf36", "rand36"), norm_based = FALSE, sf12 = FALSE) {
  if (!is.data.frame(data)) stop("data is a data frame")
  arguments <- scoring_arguments(chosen_method(method), norm_based, sf12)
  columns <- names(data)
  item_of <- if (is.null(items)) NULL else named_items(items, columns)
  added <- score_frame(lapply(data, codes_of), enc2utf8(columns), item_of, arguments)
  invalid <- attr(added, "invalid_rows")
  for (name in names(added)) data[[name]] <- added[[name]]
  if (invalid > 0)
    warning(if (invalid == 1) "1 row has" else paste(invalid, "rows have"),
            " invalid cells, which count as missing: see the problems column", call. = FALSE)
  data
}

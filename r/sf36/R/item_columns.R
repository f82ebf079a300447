# An item's column as the scoring reads it: a labelled vector's codes with
# its user-missing values (SPSS's declared ones) as NA, anything else as it is.
codes_of <- function(column) {
  if (!inherits(column, "haven_labelled")) return(column)
  values <- unclass(column)
  missing <- attr(column, "na_values")
  range <- attr(column, "na_range")
  declared <- !is.na(values) & values %in% missing
  if (length(range) == 2) declared <- declared | (!is.na(values) & values >= range[1] & values <= range[2])
  values[declared] <- NA
  attributes(values) <- NULL
  values
}

# Per column of data, the item `items` names it as (1 to 36), or 0.
named_items <- function(items, columns) {
  if (!is.character(items) || length(items) != 36 || anyNA(items[-2]))
    stop("items names the 36 item columns in the form's order (NA for item 2 where it was not asked)")
  given <- items[!is.na(items)]
  absent <- given[!given %in% columns]
  if (length(absent) > 0) stop("items names no column of data: \"", absent[1], "\"")
  twice <- given[duplicated(given)]
  if (length(twice) > 0) stop("items names column \"", twice[1], "\" twice")
  named <- columns[columns %in% given]
  if (anyDuplicated(named)) stop("data has more than one column named \"", named[anyDuplicated(named)], "\"")
  item_of <- integer(length(columns))
  item_of[match(given, columns)] <- which(!is.na(items))
  item_of
}

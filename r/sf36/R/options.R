# sf36-score's command line for the scoring asked for: the same parser
# reads it, so that its rules and messages are the program's.
scoring_arguments <- function(method, norm_based, sf12) {
  if (!is.character(method) || length(method) != 1 || is.na(method))
    stop("method is one of \"sf36\" and \"rand36\"")
  for (flag in list(norm_based = norm_based, sf12 = sf12))
    if (!is.logical(flag) || length(flag) != 1 || is.na(flag))
      stop("norm_based and sf12 are TRUE or FALSE")
  c("--method", method, if (norm_based) "--norm-based", if (sf12) "--sf12")
}

# Named options as the command names them, underscores for its dashes:
# TRUE gives a flag, FALSE or NULL nothing, any other value "--name=value"
# (once for each of a vector's elements), so that an option the command
# gains needs nothing here.
option_arguments <- function(options) {
  if (length(options) == 0) return(character())
  keys <- names(options)
  if (is.null(keys) || any(keys == ""))
    stop("each option in ... is named as sf36-score names it, without its dashes (id = \"code\")")
  unlist(Map(function(key, value) {
    option <- paste0("--", gsub("_", "-", key, fixed = TRUE))
    if (is.null(value) || identical(value, FALSE)) return(character())
    if (identical(value, TRUE)) return(option)
    paste0(option, "=", as.character(value))
  }, keys, options), use.names = FALSE)
}

# The method's default is its first choice, as match.arg() takes it.
chosen_method <- function(method) {
  if (identical(method, c("sf36", "rand36"))) "sf36" else method
}

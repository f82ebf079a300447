\name{sf36_score}
\alias{sf36_score}
\title{Score every respondent of a data frame}
\description{
Adds the columns \command{sf36-score} adds to a file, by the same names and
in the same order, scored by the same C++ core with the same header rules
and messages.
}
\usage{
sf36_score(data, items = NULL, method = c("sf36", "rand36"), norm_based = FALSE, sf12 = FALSE)
}
\arguments{
\item{data}{a data frame, one respondent a row: read by \code{read.csv},
  \code{haven::read_sav} or \code{haven::read_dta}, or made in R.}
\item{items}{\code{NULL} to find the item columns by their names, by the
  rules for a file's header (\code{Q1} to \code{Q36}, \code{item7},
  the form's numbering \code{Q3a}, the scale item names \code{GH1},
  \code{PF01}, \ldots); or the names of the 36 item columns in the form's
  order, \code{NA} for item 2 where it was not asked. The other columns are
  kept as they are.}
\item{method}{\code{"sf36"}, the standard SF-36 scoring (\code{PF} to
  \code{MH}, \code{PCS} and \code{MCS} by the 1990 US norms), or
  \code{"rand36"}, the RAND 36-Item Health Survey 1.0 scoring
  (\code{RAND_PF} to \code{RAND_GH} and \code{RAND_HC}).}
\item{norm_based}{\code{TRUE} adds each scale's T-score (\code{PF_T} to
  \code{MH_T}); standard scoring only.}
\item{sf12}{\code{TRUE} adds the SF-12's summaries \code{PCS12} and
  \code{MCS12} from its 12 items; standard scoring only.}
}
\details{
An item's column may hold integers, doubles, text (as \code{read.csv} gives
a column holding anything but numbers), a factor whose levels are the answer
codes, or a labelled vector from haven, whose values are the codes and whose
user-missing values are missing. \code{NA}, an empty text, \code{"."} and
\code{"NA"} are missing. Any other value that is not a whole number in its
item's range is invalid: it counts as missing, is named in \code{problems}
(\code{"Q1: '7' is not one of 1-5"}), and one warning tells how many rows
hold one.

A missing item column, two columns for one item, or a column with the name
of one the scores add stop with \command{sf36-score}'s message, as does
\code{norm_based} or \code{sf12} with \code{method = "rand36"}.
}
\value{
\code{data} with the scores as doubles, unrounded (round them as the paper
needs): each scale the double nearest its exact value, \code{NA} where it
cannot be computed; then \code{items_missing}, an integer, the scored items
missing or invalid; and \code{problems}, text, what was found wrong with the
row (\code{""} where nothing).
}
\seealso{\code{\link{sf36_report}}}
\examples{
answers <- c(2, 5, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 1, 2,
             2, 2, 4, 1, 3, 5, 6, 2, 3, 5, 4, 3, 4, 3, 4, 2, 4, 2)
study <- as.data.frame(setNames(as.list(answers), paste0("Q", 1:36)))
scored <- sf36_score(cbind(id = 101, study), norm_based = TRUE)
round(scored[c("PF", "BP", "PCS", "MCS", "PF_T")], 2)
sf36_score(study, method = "rand36")$RAND_PAIN

# Columns of other names, given in the form's order:
named <- setNames(study, paste0("answer", 1:36))
sf36_score(named, items = names(named))$PF
}

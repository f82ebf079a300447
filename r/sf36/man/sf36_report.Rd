\name{sf36_report}
\alias{sf36_report}
\title{Write a study's report}
\description{
Writes the page \command{sf36-score --report} writes for the same data
written as CSV by \code{write.csv(data, row.names = FALSE)}: the study's
counts, the method, each scale's and item's figures, Cronbach's alpha and
the charts, in one HTML page that needs nothing else to open or print.
}
\usage{
sf36_report(data, file, by = NULL, language = NULL, method = "sf36",
            norm_based = FALSE, sf12 = FALSE, ...)
}
\arguments{
\item{data}{a data frame, one respondent a row, its item columns named by
  the rules \code{\link{sf36_score}} follows without \code{items}.}
\item{file}{the HTML file to write.}
\item{by}{\code{NULL}, or the name of a column whose values group every
  figure (12 groups at the most), the groups in the order they first come.}
\item{language}{\code{NULL} for the user's locale's (Russian where it is,
  English otherwise), or \code{"ru"} or \code{"en"}.}
\item{method, norm_based, sf12}{as for \code{\link{sf36_score}}.}
\item{\dots}{any other option of \command{sf36-score}, named as the command
  names it without its leading dashes, underscores for its other dashes:
  \code{decimals = 1} for \code{--decimals 1}; \code{TRUE} for an option
  that takes no value, \code{FALSE} or \code{NULL} to leave it out; a
  vector gives the option once for each element. An option the command
  does not know stops with its message.}
}
\details{
The data frame is written by \code{write.csv} to a temporary file, which the
package reads with \command{sf36-score}'s own CSV reading, scoring and
report, compiled into it: the figures, the lines counted and reported and
the page are the command's for that file, but for the date and the input's
name, which is the expression given as \code{data}.
}
\value{\code{file}, invisibly.}
\seealso{\code{\link{sf36_score}}}
\examples{
answers <- c(2, 5, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 1, 2,
             2, 2, 4, 1, 3, 5, 6, 2, 3, 5, 4, 3, 4, 3, 4, 2, 4, 2)
study <- as.data.frame(setNames(as.list(answers), paste0("Q", 1:36)))
study <- rbind(study, study)
study$site <- c("north", "south")
page <- sf36_report(study, tempfile(fileext = ".html"), by = "site", language = "en",
                    decimals = 1)
file.exists(page)
}

// sf36_score(): each row's cells through sf36-score's record scorer, the
// figures unrounded.
#include <Rcpp.h>

#include <string>
#include <vector>

#include "batch/record_scorer.h"
#include "command_options.h"
#include "frame_cells.h"
#include "header/cell_code.h"
#include "header/header.h"
#include "scoring/measures.h"
#include "scoring/record_figures.h"
#include "scoring/score_columns.h"

namespace {

// Builds the header from the column names, or from the caller's item numbers when itemOf is given.
// If there are problems, it stops R with all of them joined by newlines.
THeader FrameHeader(const std::vector<std::string>& names, SEXP itemOf, const TScoreOptions& options) {
  THeader header = Rf_isNull(itemOf) ? ReadHeader(names, options)
                                     : NamedItemsHeader(names, Rcpp::as<std::vector<int>>(itemOf), options);
  if (header.Problems.empty()) return header;
  std::string message;
  for (const std::string& problem : header.Problems) message += (message.empty() ? "" : "\n") + problem;
  Rcpp::stop(message);
}

}  // namespace

// [[Rcpp::export]]
Rcpp::List score_frame(Rcpp::List data, Rcpp::CharacterVector names, SEXP itemOf, Rcpp::CharacterVector arguments) {
  const TScoreOptions options = CommandOptions(arguments).Score;
  std::vector<std::string> columnNames;
  for (R_xlen_t k = 0; k < names.size(); ++k) columnNames.emplace_back(Rf_translateCharUTF8(names[k]));
  const THeader header = FrameHeader(columnNames, itemOf, options);

  // Problem reporting is turned off here; each row's problems are read afterwards from Problems().
  TRecordScorer scorer({"data", TCellText::Utf8, [](std::string&) {}, ""}, nullptr, options, {});
  scorer.TellProblems(false);
  // Each item column carries a Slot pointer into the scorer's record. Writing through it sets that
  // item for the row being scored.
  const std::vector<TItemColumn> items = ItemColumns(header, scorer.Record());
  std::vector<TFrameColumn> columns;
  // Columns without a slot are not items and are skipped. The same k indexes the data frame, the
  // names and the header's items, so all three must agree in order.
  for (std::size_t k = 0; k < items.size(); ++k)
    if (items[k].Slot) columns.emplace_back(data[static_cast<R_xlen_t>(k)], columnNames[k], items[k]);

  // The row count comes from the first column, and a frame with no columns scores no rows.
  const R_xlen_t rows = data.size() == 0 ? 0 : Rf_xlength(data[0]);
  const std::vector<TScoreColumn> added = ScoreColumns(options);
  // The last two added columns are the missing-item count and the problems text; every column
  // before them is a figure.
  const int figures = static_cast<int>(added.size()) - 2;
  std::vector<Rcpp::NumericVector> scores;
  for (int k = 0; k < figures; ++k) scores.emplace_back(rows);
  Rcpp::IntegerVector itemsMissing(rows);
  Rcpp::CharacterVector problems(rows);
  int invalidRows = 0;
  std::string shown;
  for (R_xlen_t row = 0; row < rows; ++row) {
    // Lets R take a user interrupt once every 65536 rows.
    if ((row & 0xFFFF) == 0) Rcpp::checkUserInterrupt();
    bool invalid = false;
    for (const TFrameColumn& column : columns) {
      const int code = column.Code(row, shown);
      if (code == InvalidCell) [[unlikely]] {
        scorer.Invalid(column.Name(), shown, column.Item());
        invalid = true;
      }
      *column.Item().Slot = static_cast<Code>(code == InvalidCell ? 0 : code);
    }
    invalidRows += invalid;
    scorer.NoteRecordProblem();
    const TRecordValues values = RecordValues(scorer.Record(), options);
    // A figure the record cannot produce becomes NA.
    for (int k = 0; k < figures; ++k) scores[static_cast<std::size_t>(k)][row] = values.Values[k].value_or(NA_REAL);
    itemsMissing[row] = values.ItemsMissing;
    if (!scorer.Problems().empty()) problems[row] = Rcpp::String(scorer.Problems(), CE_UTF8);
    // Cleared after each row so that one row's problems and answers do not carry into the next.
    scorer.Clear();
  }

  Rcpp::List result(added.size());
  Rcpp::CharacterVector resultNames(added.size());
  for (std::size_t k = 0; k < added.size(); ++k) resultNames[static_cast<R_xlen_t>(k)] = std::string(added[k].Name);
  for (int k = 0; k < figures; ++k) result[k] = scores[static_cast<std::size_t>(k)];
  result[figures] = itemsMissing;
  result[figures + 1] = problems;
  result.attr("names") = resultNames;
  // The number of rows with at least one invalid cell, attached as an attribute.
  result.attr("invalid_rows") = invalidRows;
  return result;
}

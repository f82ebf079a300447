/*
 * Writes a record's figures, each after a delimiter with an empty cell where a figure is missing,
 * and last the count of missing items as a whole number.
 */
#include "csv/figures_line.h"

void AppendFigures(TLine& line, char delimiter, const TRecordFigures& figures, int decimals, char point) {
  for (int k = 0; k < figures.Count; ++k) {
    if (const auto& scaled = figures.Scaled[static_cast<std::size_t>(k)])
      AppendDecimal(line, delimiter, *scaled, decimals, point);
    else
      line.Add(delimiter);
  }
  AppendDecimal(line, delimiter, figures.ItemsMissing, 0, point);
}

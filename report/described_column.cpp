/*
 * Reads --describe cells: NumberIn tells whether a trimmed cell is a number with either decimal
 * mark, and Add counts each filled cell into its group's TDescribedCells. The column object,
 * shared across groups, keeps the distinct values in first-seen order and whether every value so
 * far was a number.
 */
#include "report/described_column.h"

#include <algorithm>
#include <charconv>

#include "header/cell_code.h"
#include "platform/messages.h"
#include "text/text.h"

std::optional<double> NumberIn(std::string_view cell) {
  std::string text(Trimmed(cell));
  if (text.starts_with('+')) text.erase(0, 1);
  // Only digits, signs, marks and exponent letters pass; a comma then becomes a point, so "3,5"
  // reads as 3.5, while "1,234.5" becomes "1.234.5" and fails the end check.
  if (text.empty() || text.find_first_not_of("0123456789-.,eE") != std::string::npos) return std::nullopt;
  std::replace(text.begin(), text.end(), ',', '.');
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool TDescribedColumn::Add(std::string_view cell, TDescribedCells& cells) {
  // A missing cell is counted nowhere and never makes the column fail.
  if (IsMissingCell(cell)) return true;
  ++cells.Filled;
  const std::string_view value = Trimmed(cell);
  const std::optional<double> number = NumberIn(value);
  if (number) cells.Numbers.Add(*number);
  numeric_ = numeric_ && number;
  auto found = std::find(values_.begin(), values_.end(), value);
  if (found == values_.end()) {
    // A numeric column may hold any number of values; kept only while they can still be shown.
    if (values_.size() > MostDescribedValues) return numeric_;
    values_.emplace_back(value);
    found = values_.end() - 1;
  }
  const auto place = static_cast<std::size_t>(found - values_.begin());
  if (cells.Counts.size() <= place) cells.Counts.resize(place + 1);
  ++cells.Counts[place];
  // Filled and Numbers still count every cell, so a numeric column's figures include values past
  // the list's end.
  return numeric_ || values_.size() <= MostDescribedValues;
}

std::string TooManyValuesProblem(std::string_view column) {
  const std::string most = std::to_string(MostDescribedValues);
  return Tr("column \"%s\" of --describe holds more than %s values, not all numbers: describe a column of numbers "
            "or of %s values at the most",
            {std::string(column), most, most});
}

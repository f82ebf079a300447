#pragma once
// A column --describe adds to the report: figures where every cell that
// holds a value is a number, else the count of each of its values (12 at
// the most).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/value_counts.h"

inline constexpr std::size_t MostDescribedValues = 12;

// What one group holds of the column.
struct TDescribedCells {
  TValueCounts Numbers;
  std::vector<std::int64_t> Counts;  // by the column's values, in the order they first appear
  std::int64_t Filled = 0;           // cells that hold a value
};

class TDescribedColumn {
 public:
  // The cell counted in `cells`, its group's; false where it makes the
  // column one that is not all numbers with more values than are shown.
  bool Add(std::string_view cell, TDescribedCells& cells);
  bool Numeric() const { return numeric_; }
  const std::vector<std::string>& Values() const { return values_; }

 private:
  std::vector<std::string> values_;  // up to one more than are shown
  bool numeric_ = true;
};

// The number a cell holds, with either decimal mark.
std::optional<double> NumberIn(std::string_view cell);

std::string TooManyValuesProblem(std::string_view column);

#pragma once
// A data frame's item column read cell by cell as answer codes, as
// sf36-score reads a file's: numbers as an SPSS or Stata file's numbers
// are, text (and a factor's levels) as a CSV file's cells are.
#include <Rcpp.h>

#include <string>
#include <string_view>
#include <vector>

#include "header/item_column.h"

class TFrameColumn {
 public:
  TFrameColumn(SEXP column, std::string_view name, const TItemColumn& item);

  // The row's code, 0 when missing; InvalidCell (header/cell_code.h) with
  // the cell as a message quotes it in `shown`.
  int Code(R_xlen_t row, std::string& shown) const;
  const std::string& Name() const { return name_; }
  const TItemColumn& Item() const { return item_; }

 private:
  enum class TKind { Integer, Double, Logical, Text, Factor };
  SEXP column_;
  TKind kind_;
  // The cells, looked up once: R's accessors are calls, row by row too slow.
  const int* integers_ = nullptr;  // an integer, logical or factor column's
  const double* doubles_ = nullptr;
  std::string name_;
  TItemColumn item_;
  std::vector<int> levelCodes_;  // a factor's, by level from 1
};

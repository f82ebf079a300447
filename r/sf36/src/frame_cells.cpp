/*
 * Reads one data-frame column as answer codes. The constructor identifies the column's kind and
 * caches its data pointer once, and Code turns a row into a code by the same number and text rules
 * used for file input. A missing value of any kind gives 0. A cell no rule accepts gives
 * InvalidCell, with its text placed in shown.
 */
#include "frame_cells.h"

#include "header/cell_code.h"
#include "header/number_code.h"
#include "text/text.h"

namespace {

// Only an invalid number is written into shown, in its shortest form. A valid cell leaves shown as
// it was.
int NumberCell(double number, int lastCode, std::string& shown) {
  const int code = NumberCode(number, lastCode);
  if (code == InvalidCell) [[unlikely]]
    shown = ShortestNumber(number);
  return code;
}

}  // namespace

TFrameColumn::TFrameColumn(SEXP column, std::string_view name, const TItemColumn& item)
    : column_(column), name_(Trimmed(name)), item_(item) {
  if (Rf_isFactor(column)) {
    kind_ = TKind::Factor;
    integers_ = INTEGER(column);
    const SEXP levels = Rf_getAttrib(column, R_LevelsSymbol);
    // R numbers factor levels from 1, so slot 0 is a filler that keeps level k at levelCodes_[k].
    levelCodes_.push_back(0);
    for (R_xlen_t k = 0; k < Rf_xlength(levels); ++k)
      levelCodes_.push_back(CellCode(Rf_translateCharUTF8(STRING_ELT(levels, k)), item.LastCode));
    return;
  }
  switch (TYPEOF(column)) {
    case INTSXP:
      kind_ = TKind::Integer;
      integers_ = INTEGER(column);
      return;
    case REALSXP:
      kind_ = TKind::Double;
      doubles_ = REAL(column);
      return;
    case LGLSXP:
      kind_ = TKind::Logical;
      integers_ = LOGICAL(column);
      return;
    case STRSXP: kind_ = TKind::Text; return;
    // Any other column type stops R with an error message naming the column.
    default: Rcpp::stop("column \"" + name_ + "\" holds neither numbers nor text: an item's answers are codes");
  }
}

int TFrameColumn::Code(R_xlen_t row, std::string& shown) const {
  switch (kind_) {
    case TKind::Integer: {
      const int value = integers_[row];
      return value == NA_INTEGER ? 0 : NumberCell(value, item_.LastCode, shown);
    }
    case TKind::Double: {
      const double value = doubles_[row];
      return ISNAN(value) ? 0 : NumberCell(value, item_.LastCode, shown);
    }
    case TKind::Logical: {
      // As write.csv writes it.
      const int value = integers_[row];
      // A logical value is never a code. TRUE and FALSE are reported as invalid cells, and NA as
      // missing.
      if (value == NA_LOGICAL) return 0;
      shown = value ? "TRUE" : "FALSE";
      return InvalidCell;
    }
    case TKind::Text: {
      const SEXP text = STRING_ELT(column_, row);
      if (text == NA_STRING) return 0;
      const char* cell = Rf_translateCharUTF8(text);
      const int code = CellCode(cell, item_.LastCode);
      if (code == InvalidCell) shown = cell;
      return code;
    }
    case TKind::Factor: {
      const int level = integers_[row];
      if (level == NA_INTEGER) return 0;
      const int code = levelCodes_[static_cast<std::size_t>(level)];
      // The levels are fetched again only for an invalid cell; level k is at index k-1.
      if (code == InvalidCell) shown = Rf_translateCharUTF8(STRING_ELT(Rf_getAttrib(column_, R_LevelsSymbol), level - 1));
      return code;
    }
  }
  return 0;
}

/*
 * Reads an item's cell as an answer code, and words the problem of a cell that is not one.
 */
#include "batch/common/cell_code.h"

#include "batch/common/text.h"

int CellCode(std::string_view cell, int lastCode) {
  const std::string_view text = Trimmed(cell);
  if (text.empty() || text == "." || EqualIgnoringCase(text, "NA")) return 0;
  int code = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return InvalidCell;
    code = 10 * code + (c - '0');
    // The limit is checked at each digit, so code never overflows: with 5 codes, "0004" is 4 and
    // "12" fails at 12.
    if (code > lastCode) return InvalidCell;
  }
  // All zeros, such as "0" or "00", are invalid, not missing.
  return code == 0 ? InvalidCell : code;
}

std::string InvalidCellProblem(std::string_view name, std::string_view value, int lastCode) {
  std::string problem(name);
  problem += ": '";
  // A cell's line breaks written out, so that a message stays one line.
  for (char c : value) problem += c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
  problem += "' is not one of 1-";
  problem += std::to_string(lastCode);
  return problem;
}

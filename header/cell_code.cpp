/*
 * Reads item cells as answer codes and quotes offending cells for messages, keeping each quoted
 * value short and on one line.
 */
#include "header/cell_code.h"

#include "text/text.h"
#include "text/text_encoding.h"

bool IsMissingCell(std::string_view cell) {
  const std::string_view text = Trimmed(cell);
  return text.empty() || text == "." || EqualIgnoringCase(text, "NA");
}

int CellCode(std::string_view cell, int lastCode) {
  if (IsMissingCell(cell)) return 0;
  const std::string_view text = Trimmed(cell);
  int code = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return InvalidCell;
    code = 10 * code + (c - '0');
    // Checking after each digit keeps the value bounded by lastCode, so a long run of digits never
    // overflows; leading zeros pass, so "05" gives 5.
    if (code > lastCode) return InvalidCell;
  }
  return code == 0 ? InvalidCell : code;
}

TMessage InvalidCellProblem(std::string_view name, std::string_view value, int lastCode) {
  return Message("%s: %s is not one of 1-%s",
                 {std::string(name), QuotedCell(value, "'", name), std::to_string(lastCode)});
}

std::string QuotedCell(std::string_view value, std::string_view quote, std::string_view before) {
  // Where the 41st character starts, continuation bytes of UTF-8 not counted.
  std::size_t end = 0;
  for (std::size_t characters = 0; end < value.size(); ++end)
    if ((static_cast<unsigned char>(value[end]) & 0xC0) != 0x80 && characters++ == MostQuoted) break;
  const std::string_view shown = value.substr(0, end);
  std::string quoted(quote);
  for (char c : shown) {
    if (c == '\n')
      quoted += "\\n";
    else if (c == '\r')
      quoted += "\\r";
    else
      quoted += c;
  }
  if (end < value.size()) quoted += IsUtf8(before) && IsUtf8(shown) ? "\u2026" : "\x85";
  quoted += quote;
  // The byte count is the whole cell's, taken before escaping.
  if (end < value.size()) quoted += " (" + std::to_string(value.size()) + " bytes)";
  return quoted;
}

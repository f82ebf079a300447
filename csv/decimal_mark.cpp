#include "csv/decimal_mark.h"

#include "csv/csv_cells.h"
#include "text/text.h"

namespace {

// The mark of a decimal number such as "-72,5" or "1.25", or 0 for any other cell.
char MarkOf(std::string_view cell) {
  cell = Trimmed(cell);
  if (!cell.empty() && (cell[0] == '-' || cell[0] == '+')) cell.remove_prefix(1);
  const auto digits = [](std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
  };
  const std::size_t mark = cell.find_first_of(",.");
  if (mark == std::string_view::npos || !digits(cell.substr(0, mark)) || !digits(cell.substr(mark + 1))) return 0;
  return cell[mark];
}

}  // namespace

char DecimalMarkOf(std::string_view text, char delimiter) {
  bool comma = false, point = false;
  ForEachCell(text, delimiter, [&](std::string_view cell) {
    const char mark = MarkOf(cell);
    point = mark == '.';
    comma = comma || mark == ',';
    return !point;
  });
  return comma && !point ? ',' : '.';
}

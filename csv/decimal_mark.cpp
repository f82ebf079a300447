#include "csv/decimal_mark.h"

#include "csv/csv_cells.h"
#include "text/text.h"

namespace {

// The mark of a decimal number such as "-72,5" or "1.25", or 0 for any other cell.
char MarkOf(std::string_view cell) {
  if (!IsNumber(cell)) return 0;
  cell = Trimmed(cell);
  const std::size_t mark = cell.find_first_of(",.");
  return mark == std::string_view::npos ? 0 : cell[mark];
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

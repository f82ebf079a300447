#include "batch/csv_text.h"

#include <iterator>

bool NeedsQuotes(std::string_view field, char delimiter) {
  // Fields are mostly a character or two: one pass beats four searches.
  for (char c : field)
    if (c == delimiter || c == '"' || c == '\n' || c == '\r') return true;
  return false;
}

void AppendQuoted(TLine& line, std::string_view field) {
  line.Add('"');
  for (char c : field) {
    if (c == '"') line.Add('"');
    line.Add(c);
  }
  line.Add('"');
}

void AppendField(TLine& line, std::string_view field, char delimiter) {
  if (NeedsQuotes(field, delimiter))
    AppendQuoted(line, field);
  else
    line.Add(field);
}

void AppendDecimal(TLine& line, char delimiter, std::int64_t scaled, int decimals, char point) {
  // Written from the last digit back; at least one digit before the point.
  char text[32];
  char* start = std::end(text);
  std::uint64_t magnitude = scaled < 0 ? 0 - static_cast<std::uint64_t>(scaled) : scaled;
  for (int place = 0; place <= decimals || magnitude > 0; ++place) {
    if (place == decimals && decimals > 0) *--start = point;
    *--start = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
  if (scaled < 0) *--start = '-';
  line.Add(delimiter, {start, static_cast<std::size_t>(std::end(text) - start)});
}

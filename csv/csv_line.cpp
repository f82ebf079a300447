/*
 * Writes CSV fields into a TLine, quoting where needed, and writes fixed-point numbers digit by
 * digit.
 */
#include "csv/csv_line.h"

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
  // Written from the last digit back, into a buffer with room to copy 16 bytes from the start.
  char text[48];
  char* const end = text + 32;
  char* start = end;
  // The value is negated as unsigned, so the most negative int64 still has a magnitude.
  std::uint64_t magnitude = scaled < 0 ? 0 - static_cast<std::uint64_t>(scaled) : scaled;
  // Digits are written from the last back. Scaled -725 with one decimal, point ',' and delimiter
  // ';' gives ";-72,5". Scaled 5 with two decimals gives "0.05", since the do loop writes at least
  // one integer digit.
  for (int place = 0; place < decimals; ++place, magnitude /= 10) *--start = static_cast<char>('0' + magnitude % 10);
  if (decimals > 0) *--start = point;
  do *--start = static_cast<char>('0' + magnitude % 10);
  while ((magnitude /= 10) > 0);
  if (scaled < 0) *--start = '-';
  // When the point is also the delimiter the number is quoted, as in ,"-72,5".
  if (decimals > 0 && point == delimiter) [[unlikely]] {
    line.Add(delimiter);
    return AppendQuoted(line, {start, static_cast<std::size_t>(end - start)});
  }
  *--start = delimiter;
  line.AddShort(start, static_cast<std::size_t>(end - start));
}

#include "batch/csv_text.h"

#include <charconv>

void AppendField(std::string& line, std::string_view field, char delimiter) {
  if (field.find_first_of(std::string_view{"\"\r\n", 3}) == std::string_view::npos &&
      field.find(delimiter) == std::string_view::npos) {
    line += field;
    return;
  }
  line += '"';
  for (char c : field) {
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

void AppendDecimal(std::string& line, std::int64_t scaled, int decimals, char point) {
  if (scaled < 0) line += '-';
  const std::uint64_t magnitude = scaled < 0 ? 0 - static_cast<std::uint64_t>(scaled) : scaled;
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
  std::string_view text(digits, end - digits);
  // At least one digit before the point.
  const std::size_t width = static_cast<std::size_t>(decimals) + 1;
  if (text.size() < width) line.append(width - text.size(), '0');
  line += text;
  if (decimals > 0) line.insert(line.size() - decimals, 1, point);
}

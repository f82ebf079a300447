/*
 * Byte-wise helpers: only ASCII letters change case and only spaces and tabs count as blanks, so
 * every other byte, Cyrillic ones included, compares and stays as it is.
 */
#include "text/text.h"

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsNumber(std::string_view cell) {
  cell = Trimmed(cell);
  if (!cell.empty() && (cell[0] == '-' || cell[0] == '+')) cell.remove_prefix(1);
  const auto digits = [](std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
  };
  const std::size_t mark = cell.find_first_of(",.");
  // At most one ',' or '.', with digits on both sides: "1,5" passes, while "3.", ".5", "1,2,3" and
  // a lone sign fail.
  return mark == std::string_view::npos ? digits(cell) : digits(cell.substr(0, mark)) && digits(cell.substr(mark + 1));
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    // Where no separator is left, end is npos and substr takes the rest; empty text gives one
    // empty part.
    parts.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

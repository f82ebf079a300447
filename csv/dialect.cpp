/*
 * Finds record boundaries, line breaks, blank rows and the delimiter in raw text. Quotes are
 * tracked by toggling on each quote character, so a doubled quote leaves the state unchanged.
 */
#include "csv/dialect.h"

#include <array>

std::size_t RecordLength(std::string_view text) {
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') quoted = !quoted;
    if (quoted || (c != '\n' && c != '\r')) continue;
    if (c == '\n') return i + 1;
    // A carriage return may be the first half of CRLF.
    if (i + 1 == text.size()) return 0;
    return text[i + 1] == '\n' ? i + 2 : i + 1;
  }
  return 0;
}

std::int64_t LineBreaks(std::string_view text) {
  std::int64_t breaks = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++breaks;
  return breaks;
}

bool IsBlankRecord(std::string_view record) {
  // An empty record is blank too.
  return record.find_first_not_of(",;\t\r\n") == std::string_view::npos;
}

void ReadDelimiterAndLineEnd(std::string_view line, TDialect& dialect) {
  if (line.ends_with("\r\n"))
    dialect.LineEnd = "\r\n";
  else if (line.ends_with('\r'))
    dialect.LineEnd = "\r";
  else
    dialect.LineEnd = "\n";

  constexpr std::array<char, 3> candidates = {',', ';', '\t'};
  std::array<int, 3> count{};
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    for (std::size_t k = 0; k < candidates.size(); ++k)
      if (!quoted && c == candidates[k]) ++count[k];
  }
  std::size_t best = 0;
  // The strict comparison leaves ties to the earlier candidate (comma, then semicolon, then tab);
  // "a;b;c,d" gives ';'.
  for (std::size_t k = 1; k < candidates.size(); ++k)
    if (count[k] > count[best]) best = k;
  dialect.Delimiter = candidates[best];
}

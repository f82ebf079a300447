/*
 * Reads how the input is written from its head. DialectOf notes a byte-order mark, then
 * FromHeaderLine skips it and any blank lines. HeaderLineLength cuts out the header line, and the
 * candidate delimiters in it are counted outside quotes.
 */
#include "batch/dialect.h"

#include <algorithm>
#include <array>

std::string_view FromHeaderLine(std::string_view head) {
  if (head.starts_with(Utf8Bom)) head.remove_prefix(Utf8Bom.size());
  return head.substr(std::min(head.size(), head.find_first_not_of("\r\n")));
}

std::size_t HeaderLineLength(std::string_view head) {
  bool quoted = false;
  for (std::size_t i = 0; i < head.size(); ++i) {
    const char c = head[i];
    if (c == '"') quoted = !quoted;
    if (quoted || (c != '\n' && c != '\r')) continue;
    if (c == '\n') return i + 1;
    // A carriage return may be the first half of CRLF.
    if (i + 1 == head.size()) return 0;
    return head[i + 1] == '\n' ? i + 2 : i + 1;
  }
  return 0;
}

TDialect DialectOf(std::string_view head) {
  TDialect dialect;
  dialect.Bom = head.starts_with(Utf8Bom);
  std::string_view line = FromHeaderLine(head);
  // With no finished line yet, the whole head is counted.
  if (const std::size_t length = HeaderLineLength(line)) line = line.substr(0, length);
  if (line.ends_with("\r\n"))
    dialect.LineEnd = "\r\n";
  else if (line.ends_with('\r'))
    dialect.LineEnd = "\r";

  constexpr std::array<char, 3> candidates = {',', ';', '\t'};
  std::array<int, 3> count{};
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    for (std::size_t k = 0; k < candidates.size(); ++k)
      if (!quoted && c == candidates[k]) ++count[k];
  }
  // Only a strictly greater count wins, so ties keep the earlier candidate: "a;b,c" has one of
  // each and gives a comma.
  std::size_t best = 0;
  for (std::size_t k = 1; k < candidates.size(); ++k)
    if (count[k] > count[best]) best = k;
  dialect.Delimiter = candidates[best];
  return dialect;
}

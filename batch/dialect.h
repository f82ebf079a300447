#pragma once
// How the input is written, read off its header line: byte-order mark,
// delimiter and line break, all three given back the same way in the output.
#include <string_view>

inline constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

struct TDialect {
  bool Bom = false;
  char Delimiter = ',';
  std::string_view LineEnd = "\n";
};

// Where the header line starts: after a byte-order mark and blank lines.
std::string_view FromHeaderLine(std::string_view head);

// The length of the header line with its line break, once `line` holds a
// line break outside quotes that nothing more can change; 0 until then.
std::size_t HeaderLineLength(std::string_view line);

// From the head of the input, as much of it as holds the header line:
// comma, semicolon or tab, whichever the header line holds most of outside
// quotes (a comma when it holds none), and its line break.
TDialect DialectOf(std::string_view head);

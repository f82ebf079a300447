#pragma once
// How the input is written: byte-order mark, delimiter, line break and
// decimal mark, all given back the same way in the output.
#include <cstdint>
#include <string_view>

inline constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

struct TDialect {
  bool Bom = false;
  char Delimiter = ',';
  std::string_view LineEnd = "\n";
  char Point = '.';
};

// The length of the record at the start of `text` with its line break, once
// `text` holds a line break outside quotes that nothing more can change; 0 until then.
std::size_t RecordLength(std::string_view text);

// Line breaks in `text`: CRLF, LF or CR, each one line.
std::int64_t LineBreaks(std::string_view text);

// Whether the record holds nothing but delimiters: a spreadsheet's empty row.
bool IsBlankRecord(std::string_view record);

// Off a line: comma, semicolon or tab, whichever it holds most of outside
// quotes (a comma when it holds none), and its line break.
void ReadDelimiterAndLineEnd(std::string_view line, TDialect& dialect);

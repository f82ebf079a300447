#pragma once
// What the head of the input says before a record is scored: its dialect,
// the lines that come before the header and where the header starts.
#include <cstdint>
#include <string>
#include <string_view>

#include "csv/dialect.h"

// How much of the input the dialect is read from, at least, and how far the
// header may end; a data line is held to the same 16 MiB.
inline constexpr std::size_t HeadSize = 1 << 16;
inline constexpr std::size_t MostHeadSize = 1 << 24;
inline constexpr std::size_t MostLineSize = MostHeadSize;

struct THeadLayout {
  TDialect Dialect;
  std::string Preamble;         // copied before the header as it was: a "sep=" line, lines above the header
  std::string_view FromHeader;  // the head from the header's record on
  std::int64_t Line = 1;        // where the header starts, as a line of the file
  std::int64_t Row = 1;         // and as a spreadsheet's row: every record counted, blank ones too
  int HeaderNumber = 1;         // as --header-line counts it
  bool Complete = false;        // whether the head holds the whole header record
  bool BlankHeader = false;     // the record --header-line names is blank
};

// `headerLine` is --header-line's number, or 0 for the first record that is
// not blank; `decimalMark` is --decimal-mark's, or 0 to follow the input.
THeadLayout LayoutOf(std::string_view head, int headerLine, char decimalMark);

/*
 * Tells the input's kind from its first bytes: SPSS by its signature, Stata by a format
 * StataFormatOf knows, and anything else as CSV.
 */
#include "batch/input_kind.h"

int StataFormatOf(std::string_view first) {
  // Formats 117 and later: "<stata_dta><header><release>118</release>".
  constexpr std::string_view release = "<stata_dta><header><release>";
  if (first.starts_with(release)) {
    // Fewer than three digits, as when the bytes stop early, give a number below 117 and so 0.
    const std::string_view digits = first.substr(release.size(), 3);
    int format = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return 0;
      format = 10 * format + (c - '0');
    }
    return format >= 117 && format <= 119 ? format : 0;
  }
  // Formats 113 to 115: the format, the byte order (1 or 2) and file type 1.
  if (first.size() >= 4) {
    const auto format = static_cast<unsigned char>(first[0]);
    // Byte 3 must be zero as well, e.g. 114, 2, 1, 0 gives 114.
    if (format >= 113 && format <= 115 && (first[1] == 1 || first[1] == 2) && first[2] == 1 && first[3] == 0)
      return format;
  }
  return 0;
}

TInputKind KindOf(std::string_view first) {
  if (first.starts_with("$FL2") || first.starts_with("$FL3")) return TInputKind::Spss;
  if (StataFormatOf(first) != 0) return TInputKind::Stata;
  return TInputKind::Csv;
}

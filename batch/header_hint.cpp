/*
 * Looks at up to ten records after the header's, reading each with its own delimiter and, when
 * asked, through Cp1251ToUtf8. It gives the number of the first one whose cells ReadHeader finds
 * no problem with.
 */
#include "batch/header_hint.h"

#include "batch/csv_cells.h"
#include "batch/dialect.h"
#include "batch/header.h"
#include "batch/text_encoding.h"

int LaterHeaderNumber(std::string_view text, int headerNumber, bool cp1251, bool normBased) {
  constexpr int looked = 10;
  text.remove_prefix(RecordLength(text));
  for (int later = 1; later <= looked; ++later) {
    const std::size_t length = RecordLength(text);
    if (length == 0) return 0;
    TDialect dialect;
    ReadDelimiterAndLineEnd(text.substr(0, length), dialect);
    std::vector<std::string> names = CellsOf(text.substr(0, length), dialect.Delimiter);
    if (cp1251)
      for (std::string& name : names) name = Cp1251ToUtf8(name);
    if (ReadHeader(names, normBased).Problems.empty()) return headerNumber + later;
    text.remove_prefix(length);
  }
  return 0;
}

/*
 * Looks through up to ten records after a header that failed, for one that ReadHeader would take
 * with no problems, so that the hint can name it.
 */
#include "batch/csv/header_hint.h"

#include "csv/csv_cells.h"
#include "csv/dialect.h"
#include "header/header.h"
#include "text/text_encoding.h"

TLaterHeader LaterHeader(std::string_view text, int headerNumber, std::int64_t line, const TScoreOptions& options) {
  constexpr int looked = 10;
  std::size_t length = RecordLength(text);
  for (int later = 1; later <= looked && length > 0; ++later) {
    line += LineBreaks(text.substr(0, length));
    text.remove_prefix(length);
    length = RecordLength(text);
    if (length == 0) break;
    TDialect dialect;
    ReadDelimiterAndLineEnd(text.substr(0, length), dialect);
    std::vector<std::string> names = CellsOf(text.substr(0, length), dialect.Delimiter);
    for (std::string& name : names) name = Readable(name);
    // The number counts on from the header's own: the third record after header number 1 gives 4.
    if (ReadHeader(names, options, true).Problems.empty()) return {headerNumber + later, line};
  }
  return {};
}

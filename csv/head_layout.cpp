/*
 * Locates the header record in the input's head and reads its dialect. After a byte order mark and
 * an optional "sep=" line, records are stepped over and either kept or dropped, while the header's
 * file line and spreadsheet row are counted. The delimiter and line end then come from the header
 * record itself.
 */
#include "csv/head_layout.h"

#include "csv/decimal_mark.h"

namespace {

// The delimiter of a first line such as Excel writes, "sep=;"; 0 for any other line.
char SeparatorLine(std::string_view text, std::size_t& length) {
  if (!text.starts_with("sep=") || text.size() < 5 || text[4] == '"' || text[4] == '\r' || text[4] == '\n') return 0;
  const std::string_view rest = text.substr(5);
  if (!rest.empty() && rest[0] != '\r' && rest[0] != '\n') return 0;
  // The length includes the line break: "sep=;\r\nA;B" gives 7, and a bare "sep=;" at the end
  // gives 5.
  length = 5 + (rest.starts_with("\r\n") ? 2 : rest.empty() ? 0 : 1);
  return text[4];
}

}  // namespace

THeadLayout LayoutOf(std::string_view head, int headerLine, char decimalMark) {
  THeadLayout layout;
  TDialect& dialect = layout.Dialect;
  dialect.Bom = head.starts_with(Utf8Bom);
  if (dialect.Bom) head.remove_prefix(Utf8Bom.size());

  std::size_t sepLength = 0;
  const char sep = SeparatorLine(head, sepLength);
  std::string_view text = head;
  const auto pass = [&](std::size_t length, bool keep) {
    if (keep) layout.Preamble.append(text.substr(0, length));
    layout.Line += LineBreaks(text.substr(0, length));
    ++layout.Row;
    text.remove_prefix(length);
  };
  if (sep) pass(sepLength, true);
  layout.Complete = true;
  for (int number = 1;; ++number) {
    layout.HeaderNumber = number;
    const std::size_t length = RecordLength(text);
    if (length == 0) {
      layout.Complete = false;
      break;
    }
    const bool above = headerLine > 0 ? number < headerLine : IsBlankRecord(text.substr(0, length));
    if (!above) break;
    // Lines above a header that was named are the user's; blank ones before the first are left out.
    pass(length, headerLine > 0);
  }
  layout.FromHeader = text;
  layout.BlankHeader = headerLine > 0 && layout.Complete && IsBlankRecord(text.substr(0, RecordLength(text)));

  const std::size_t headerLength = RecordLength(text);
  ReadDelimiterAndLineEnd(text.substr(0, headerLength ? headerLength : text.size()), dialect);
  if (sep) dialect.Delimiter = sep;
  // Without --decimal-mark, a ';' delimiter implies a decimal comma; any other delimiter lets the
  // head decide.
  if (decimalMark)
    dialect.Point = decimalMark;
  else
    dialect.Point = dialect.Delimiter == ';' ? ',' : DecimalMarkOf(text.substr(0, HeadSize), dialect.Delimiter);
  return layout;
}

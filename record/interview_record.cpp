/*
 * Builds the bytes that append one interview row to a record file. A new file gets a UTF-8
 * byte-order mark, the header and the row. For an existing file, the head is read to learn its
 * encoding, delimiter, line end and decimal mark and to check that the header is this program's;
 * the row is then written to match. The tail serves only to decide whether a line break must come
 * first. The row's figures and problem text come from the same scoring routines sf36-score uses,
 * with default options.
 */
#include "record/interview_record.h"

#include "csv/csv_cells.h"
#include "csv/csv_line.h"
#include "csv/decimal_mark.h"
#include "csv/figures_line.h"
#include "header/header.h"
#include "scoring/items.h"
#include "scoring/score_columns.h"
#include "text/text.h"
#include "text/text_encoding.h"

namespace {

std::string Encoded(std::string_view utf8, const TRecordDialect& dialect) {
  // UTF-16 takes precedence over the Windows-1251 flag.
  if (dialect.Utf16 != TUtf16::No) {
    std::string bytes;
    AppendUtf16Bytes(bytes, utf8, dialect.Utf16);
    return bytes;
  }
  return dialect.Windows1251 ? Utf8ToCp1251(utf8) : std::string(utf8);
}

// The file's bytes as UTF-8, from after any byte-order mark.
std::string Decoded(std::string_view bytes, const TRecordDialect& dialect) {
  if (dialect.Utf16 != TUtf16::No) return Utf8FromUtf16Bytes(bytes, dialect.Utf16);
  return dialect.Windows1251 ? Cp1251ToUtf8(bytes) : std::string(bytes);
}

void AppendCell(TLine& line, std::string_view cell, char delimiter, bool first = false) {
  // The first cell has no delimiter before it.
  if (!first) line.Add(delimiter);
  AppendField(line, cell, delimiter);
}

std::string Row(const TInterviewRecord& record, const TDialect& dialect) {
  const char delimiter = dialect.Delimiter;
  TLine line;
  AppendCell(line, record.Code, delimiter, true);
  AppendCell(line, record.Started, delimiter);
  AppendCell(line, record.Finished, delimiter);
  for (int item = 1; item <= ItemCount; ++item) {
    line.Add(delimiter);
    // A code of 0 leaves the cell empty instead of writing 0.
    if (const Code code = ItemCode(record.Answers, item)) line.Add(static_cast<char>('0' + code));
  }
  // As sf36-score writes them, by the same routines.
  const TScoreOptions options;
  // Figures use the default options' decimals with the file's own decimal mark.
  AppendFigures(line, delimiter, RecordFigures(record.Answers, options), options.Decimals, dialect.Point);
  AppendCell(line, EnglishText(RecordProblem(record.Answers, options)), delimiter);
  AppendCell(line, RecordEndMark, delimiter);
  line.Add(dialect.LineEnd);
  return std::string(line.View());
}

std::string HeaderLine(const TDialect& dialect) {
  TLine line;
  bool first = true;
  for (const std::string& name : RecordColumnNames()) {
    AppendCell(line, name, dialect.Delimiter, first);
    first = false;
  }
  line.Add(dialect.LineEnd);
  return std::string(line.View());
}

// The header's names, trimmed, by the CSV reader's own rule; the line comes
// with its end, which ends its last cell.
std::vector<std::string> Names(std::string_view line, char delimiter) {
  std::vector<std::string> names = CellsOf(line, delimiter);
  for (std::string& name : names) name = std::string(Trimmed(name));
  return names;
}

}  // namespace

std::vector<std::string> RecordColumnNames() {
  // The order must match Row's: code, started and finished, then Q1 onward, then the score
  // columns, then the end mark.
  std::vector<std::string> names{"code", "started", "finished"};
  for (int item = 1; item <= ItemCount; ++item) {
    std::string name = "Q";
    name += std::to_string(item);
    names.push_back(name);
  }
  for (const TScoreColumn& column : ScoreColumns(TScoreOptions{})) names.emplace_back(column.Name);
  names.emplace_back(RecordEndName);
  return names;
}

std::optional<std::string> RecordBytes(std::string_view head, std::string_view tail, const TInterviewRecord& record,
                                       std::string& problem) {
  TRecordDialect dialect;
  // An empty head means a new file, written as UTF-8 with a byte-order mark in the default
  // dialect.
  if (head.empty()) return std::string(Utf8Bom) + HeaderLine(dialect.Text) + Row(record, dialect.Text);

  std::string_view body = head;
  // A UTF-8 byte-order mark rules out UTF-16. A UTF-16 mark is looked for only when the UTF-8 mark
  // is absent.
  dialect.Text.Bom = body.starts_with(Utf8Bom);
  if (dialect.Text.Bom) {
    body.remove_prefix(Utf8Bom.size());
  } else {
    dialect.Utf16 = Utf16MarkOf(body);
    if (dialect.Utf16 != TUtf16::No) body.remove_prefix(Utf16MarkSize);
  }
  std::string text = Decoded(body, dialect);
  std::size_t end = text.find_first_of("\r\n");
  // The header is ASCII: the rows tell UTF-8 from Windows-1251, up to the
  // head's last whole line.
  const std::size_t whole = text.find_last_of('\n');
  // Stopping at the last newline keeps a character cut off at the head's end from failing the
  // UTF-8 test. Failing text is decoded again as Windows-1251.
  if (dialect.Utf16 == TUtf16::No && !dialect.Text.Bom &&
      !IsUtf8(std::string_view(text).substr(0, whole == std::string::npos ? text.size() : whole))) {
    dialect.Windows1251 = true;
    text = Decoded(body, dialect);
    end = text.find_first_of("\r\n");
  }
  if (end == std::string::npos) {
    problem = "its first line is not a header of interviews' records";
    return std::nullopt;
  }
  // A CRLF counts as two bytes, so lineEnd lands just past the header. With end at the '\r' of
  // "\r\n", lineEnd is end+2.
  std::size_t lineEnd = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  ReadDelimiterAndLineEnd(std::string_view(text).substr(0, lineEnd), dialect.Text);
  const std::vector<std::string> names = Names(std::string_view(text).substr(0, lineEnd), dialect.Text.Delimiter);
  const std::vector<std::string> expected = RecordColumnNames();
  bool same = names.size() == expected.size();
  // The names must match in count, and each pair is compared ignoring case.
  for (std::size_t k = 0; same && k < names.size(); ++k) same = EqualIgnoringCase(names[k], expected[k]);
  if (!same) {
    problem = "it is not a file of interviews' records: its header is not this program's";
    return std::nullopt;
  }
  // With ';' as the delimiter, the decimal mark is taken to be ','. Otherwise it is read from the
  // rows after the header.
  dialect.Text.Point = dialect.Text.Delimiter == ';' ? ',' : DecimalMarkOf(std::string_view(text).substr(lineEnd), dialect.Text.Delimiter);

  std::string bytes;
  // The file's last character, in its own encoding.
  const std::string last = Decoded(tail, dialect);
  // An empty tail, or one ending in a line break, needs nothing added. Otherwise the file's own
  // line end goes first, so the row starts on a line of its own.
  const bool lineBroken = last.empty() || last.back() == '\n' || last.back() == '\r';
  if (!lineBroken) bytes += Encoded(dialect.Text.LineEnd, dialect);
  bytes += Encoded(Row(record, dialect.Text), dialect);
  return bytes;
}

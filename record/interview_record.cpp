#include "record/interview_record.h"

#include "csv/csv_line.h"
#include "csv/decimal_mark.h"
#include "csv/figures_line.h"
#include "header/header.h"
#include "scoring/items.h"
#include "scoring/score_columns.h"
#include "text/text.h"
#include "text/text_encoding.h"

namespace {

constexpr std::string_view Utf16LeBom = "\xFF\xFE", Utf16BeBom = "\xFE\xFF";

std::string Encoded(std::string_view utf8, TRecordEncoding encoding) {
  std::string bytes;
  const auto unit = [&](char32_t u) {
    const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
    if (encoding == TRecordEncoding::Utf16Le) bytes += {low, high};
    else bytes += {high, low};
  };
  switch (encoding) {
    case TRecordEncoding::Utf8:
      return std::string(utf8);
    case TRecordEncoding::Windows1251:
      return Utf8ToCp1251(utf8);
    case TRecordEncoding::Utf16Le:
    case TRecordEncoding::Utf16Be:
      ForEachCodePoint(utf8, [&](char32_t point) {
        if (point < 0x10000) return unit(point);
        unit(0xD800 + ((point - 0x10000) >> 10));
        unit(0xDC00 + ((point - 0x10000) & 0x3FF));
      });
      return bytes;
  }
  return bytes;
}

// The file's bytes as UTF-8, from after any byte-order mark.
std::string Decoded(std::string_view bytes, TRecordEncoding encoding) {
  std::string text;
  switch (encoding) {
    case TRecordEncoding::Utf8:
      return std::string(bytes);
    case TRecordEncoding::Windows1251:
      return Cp1251ToUtf8(bytes);
    case TRecordEncoding::Utf16Le:
    case TRecordEncoding::Utf16Be:
      for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
        const char32_t u = encoding == TRecordEncoding::Utf16Le ? (second << 8 | first) : (first << 8 | second);
        // Surrogates are no part of a header this program writes: a stand-in does.
        AppendUtf8(text, u >= 0xD800 && u < 0xE000 ? U'\uFFFD' : u);
      }
      return text;
  }
  return text;
}

void AppendCell(TLine& line, std::string_view cell, char delimiter, bool first = false) {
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
    if (const Code code = ItemCode(record.Answers, item)) line.Add(static_cast<char>('0' + code));
  }
  // As sf36-score writes them, by the same routines.
  const TScoreOptions options;
  AppendFigures(line, delimiter, RecordFigures(record.Answers, options), options.Decimals, dialect.Point);
  AppendCell(line, RecordProblem(record.Answers, options), delimiter);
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

// The header's names, unquoted and trimmed.
std::vector<std::string> Names(std::string_view line, char delimiter) {
  std::vector<std::string> names(1);
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    else if (c == delimiter && !quoted) names.emplace_back();
    else names.back() += c;
  }
  for (std::string& name : names) name = std::string(Trimmed(name));
  return names;
}

}  // namespace

std::vector<std::string> RecordColumnNames() {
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
  if (head.empty()) return std::string(Utf8Bom) + HeaderLine(dialect.Text) + Row(record, dialect.Text);

  std::string_view body = head;
  dialect.Text.Bom = body.starts_with(Utf8Bom);
  if (dialect.Text.Bom) {
    body.remove_prefix(Utf8Bom.size());
  } else if (body.starts_with(Utf16LeBom) || body.starts_with(Utf16BeBom)) {
    dialect.Encoding = body.starts_with(Utf16LeBom) ? TRecordEncoding::Utf16Le : TRecordEncoding::Utf16Be;
    body.remove_prefix(2);
  }
  std::string text = Decoded(body, dialect.Encoding);
  std::size_t end = text.find_first_of("\r\n");
  // The header is ASCII: the rows tell UTF-8 from Windows-1251, up to the
  // head's last whole line.
  const std::size_t whole = text.find_last_of('\n');
  if (dialect.Encoding == TRecordEncoding::Utf8 && !dialect.Text.Bom &&
      !IsUtf8(std::string_view(text).substr(0, whole == std::string::npos ? text.size() : whole))) {
    dialect.Encoding = TRecordEncoding::Windows1251;
    text = Decoded(body, dialect.Encoding);
    end = text.find_first_of("\r\n");
  }
  if (end == std::string::npos) {
    problem = "its first line is not a header of interviews' records";
    return std::nullopt;
  }
  std::size_t lineEnd = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  ReadDelimiterAndLineEnd(std::string_view(text).substr(0, lineEnd), dialect.Text);
  const std::vector<std::string> names = Names(std::string_view(text).substr(0, end), dialect.Text.Delimiter);
  const std::vector<std::string> expected = RecordColumnNames();
  bool same = names.size() == expected.size();
  for (std::size_t k = 0; same && k < names.size(); ++k) same = EqualIgnoringCase(names[k], expected[k]);
  if (!same) {
    problem = "it is not a file of interviews' records: its header is not this program's";
    return std::nullopt;
  }
  dialect.Text.Point = dialect.Text.Delimiter == ';' ? ',' : DecimalMarkOf(std::string_view(text).substr(lineEnd), dialect.Text.Delimiter);

  std::string bytes;
  // The file's last character, in its own encoding.
  const std::string last = Decoded(tail, dialect.Encoding);
  const bool lineBroken = last.empty() || last.back() == '\n' || last.back() == '\r';
  if (!lineBroken) bytes += Encoded(dialect.Text.LineEnd, dialect.Encoding);
  bytes += Encoded(Row(record, dialect.Text), dialect.Encoding);
  return bytes;
}

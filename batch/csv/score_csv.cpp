#include "batch/csv/score_csv.h"

#include <csv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "batch/csv/header_hint.h"
#include "batch/csv/text_stream.h"
#include "batch/record_scorer.h"
#include "csv/csv_line.h"
#include "csv/dialect.h"
#include "csv/figures_line.h"
#include "csv/head_layout.h"
#include "header/cell_code.h"
#include "header/header.h"
#include "header/item_column.h"
#include "platform/messages.h"
#include "report/study.h"
#include "scoring/items.h"
#include "scoring/score_columns.h"
#include "text/text.h"
#include "text/text_encoding.h"

namespace {

struct TInvalidCell {
  int Column;
  std::string Value;
};

struct TPlace {
  std::int64_t Line, Row;
};

struct TRun {
  TRun(std::string_view inputName, std::FILE* err, const TScoreOptions& options, const TReportFeed& report)
      : Scorer({inputName, TCellText::FileEncoding, [this](std::string& message) { AppendPlace(message); },
                Marked("the problems column of its line")},
               err, options, report) {}
  TRun(const TRun&) = delete;
  TRun& operator=(const TRun&) = delete;

  TRecordScorer Scorer;
  THeadLayout Head;
  TDialect Dialect;
  TOutputText* Out = nullptr;
  std::vector<int> ReportPlace;  // per column, its place among the cells the report keeps, or -1
  int IdColumn = -1, VisitColumn = -1;
  std::int64_t LastLine = 0;

  std::vector<std::string> Names;  // the header's, while it is read
  bool HeaderRead = false;
  int Width = 0;                   // the input's columns before any scores it had
  int Added = 0;                   // columns after the input's
  int Replaced = 0;                // the scores it had, left out for fresh ones
  bool RecordEnd = false;          // an interview's record, ending in its end column
  std::vector<TItemColumn> Columns;
  int LabelRowsLeft = 0;           // of --label-rows, still to copy
  bool FirstRecord = true;         // the first after the header and its label rows, not yet written

  // Whole output lines go out a buffer at a time; the record being read is
  // at the end of Line, from RecordStart on.
  TLine Line;
  std::size_t RecordStart = 0;

  // The record being read.
  std::int64_t RecordLine = 1;
  std::int64_t RecordRow = 1;
  std::int64_t BreaksInRecord = 0;
  int Fields = 0;
  bool LastEndedWithCr = false;
  bool Ended = false;  // the record's end column not empty
  std::vector<TPlace> BlankLines;  // since the last record, written once another follows
  TLine Extra;
  std::vector<TInvalidCell> Invalid;  // noted once the record is known to be whole

  // The record's line, and its row where a spreadsheet shows another number.
  void AppendPlace(std::string& message) const {
    message += ':';
    message += std::to_string(RecordLine);
    if (RecordRow != RecordLine) {
      message += ": ";
      message += Tr("row %s", {std::to_string(RecordRow)});
    }
  }
  void EndLine() {
    Line.Add(Dialect.LineEnd);
    RecordStart = Line.Size();
    if (RecordStart >= 1 << 16) WriteLines();
  }
  // Only whole lines: a record that stops the run is left out.
  void WriteLines() {
    if (!Out->Write(Line.View().substr(0, RecordStart))) Scorer.StopWriting();
    Line.Clear();
    RecordStart = 0;
  }
};

// The rare cases of AddField, kept out of its way.
[[gnu::noinline]] void AddQuoted(TRun& run, TLine& line, int column, std::string_view field) {
  run.BreaksInRecord += LineBreaks(field);
  if (column > 0) line.Add(run.Dialect.Delimiter);
  AppendQuoted(line, field);
}

[[gnu::noinline]] void AddInvalid(TRun& run, int column, std::string_view field) {
  run.Invalid.push_back({column, std::string(field)});
}

// The cell as it was, after the delimiter unless it is the first.
void AddCell(TRun& run, TLine& line, int column, std::string_view field) {
  const char delimiter = run.Dialect.Delimiter;
  if (NeedsQuotes(field, delimiter)) [[unlikely]]
    AddQuoted(run, line, column, field);
  else if (column > 0)
    line.Add(delimiter, field);
  else
    line.Add(field);
}

// The header's names, kept until the header line ends.
[[gnu::noinline]] void AddName(TRun& run, std::string_view field) {
  run.BreaksInRecord += LineBreaks(field);
  run.Names.emplace_back(field);
}

void AddAnyField(TRun& run, void* data, std::size_t size);

// Called for every field: the commonest, a one-character answer code in
// range after the first column, is dealt with here without a call.
void AddField(void* data, std::size_t size, void* context) {
  TRun& run = *static_cast<TRun*>(context);
  const int column = run.Fields;
  const char c = size == 1 ? *static_cast<const char*>(data) : 0;
  if (c < '1' || c > '9' || column == 0 || column >= run.Width || run.ReportPlace[column] >= 0 ||
      column == run.IdColumn || column == run.VisitColumn || run.Scorer.Stopped()) [[unlikely]]
    return AddAnyField(run, data, size);
  const TItemColumn& item = run.Columns[column];
  if (c - '0' > item.LastCode) [[unlikely]]
    return AddAnyField(run, data, size);
  run.Fields = column + 1;
  run.Line.Add(run.Dialect.Delimiter, {&c, 1});
  if (item.Slot) *item.Slot = static_cast<Code>(c - '0');
}

// Any field at all.
[[gnu::noinline]] void AddAnyField(TRun& run, void* data, std::size_t size) {
  if (run.Scorer.Stopped()) [[unlikely]]
    return;
  const std::string_view field(static_cast<const char*>(data), data ? size : 0);
  const int column = run.Fields++;
  if (!run.HeaderRead) [[unlikely]]
    return AddName(run, field);
  if (column >= run.Width) [[unlikely]] {
    if (column >= run.Width + run.Replaced) {
      if (column == run.Width + run.Replaced && run.RecordEnd) run.Ended = !Trimmed(field).empty();
      AddCell(run, run.Extra, column, field);
    }
    return;
  }
  AddCell(run, run.Line, column, field);
  if (const int place = run.ReportPlace[column]; place >= 0) [[unlikely]]
    run.Scorer.SetReportCell(place, field);
  if (column == run.IdColumn) [[unlikely]]
    run.Scorer.SetId(field);
  if (column == run.VisitColumn) [[unlikely]]
    run.Scorer.SetVisit(field);
  const TItemColumn& item = run.Columns[column];
  if (item.Slot) {
    const int code = CellCode(field, item.LastCode);
    if (code == InvalidCell) [[unlikely]]
      AddInvalid(run, column, field);
    *item.Slot = static_cast<Code>(code == InvalidCell ? 0 : code);
  }
}

// Header problems are reported with the names in UTF-8, and with a later
// line that would do as the header, where there is one.
void StopAtHeader(TRun& run, const THeader& header) {
  TRecordScorer& scorer = run.Scorer;
  scorer.Stop(header.Problems.front());
  if (const TLaterHeader later =
          LaterHeader(run.Head.FromHeader, run.Head.HeaderNumber, run.Head.Line, scorer.Options());
      later.Number > 0)
    scorer.Stop(Tr("line %s names the items: to take it as the header, give --header-line %s",
                   {std::to_string(later.Line), std::to_string(later.Number)}));
  for (std::size_t k = 1; k < header.Problems.size(); ++k) scorer.Stop(header.Problems[k]);
}

void ReadHeaderLine(TRun& run) {
  std::vector<std::string> names = run.Names;
  for (std::string& name : names) name = Readable(name);
  const THeader header = ReadHeader(names, run.Scorer.Options(), true);
  if (!header.Problems.empty()) return StopAtHeader(run, header);
  if (!run.Scorer.FindReportColumns(names, run.ReportPlace) ||
      !run.Scorer.FindVisitColumns(names, header.RecordEnd, run.IdColumn, run.VisitColumn))
    return;
  run.HeaderRead = true;
  run.Width = static_cast<int>(header.ItemOf.size());
  run.Replaced = header.Replaced;
  run.RecordEnd = header.RecordEnd;
  run.LabelRowsLeft = run.Scorer.Options().LabelRows;
  const std::vector<TScoreColumn> added = ScoreColumns(run.Scorer.Options());
  run.Added = static_cast<int>(added.size());
  if (run.Dialect.Bom) run.Line.Add(Utf8Bom);
  run.Line.Add(run.Head.Preamble);
  run.Columns = ItemColumns(header, run.Scorer.Record());
  const auto name = [&](std::size_t column) {
    if (column > 0) run.Line.Add(run.Dialect.Delimiter);
    AppendField(run.Line, run.Names[column], run.Dialect.Delimiter);
  };
  for (std::size_t column = 0; column < header.ItemOf.size(); ++column) name(column);
  for (const TScoreColumn& column : added) {
    run.Line.Add(run.Dialect.Delimiter);
    run.Line.Add(column.Name);
  }
  for (std::size_t column = header.ItemOf.size() + static_cast<std::size_t>(run.Replaced); column < run.Names.size();
       ++column)
    name(column);
  run.EndLine();
}

// A platform's second header of question texts, taken for a respondent:
// every item cell holds text, and none a number.
bool IsLabelRow(const TRun& run) {
  const auto items = std::count_if(run.Columns.begin(), run.Columns.end(), [](const TItemColumn& c) { return c.Slot; });
  return static_cast<std::size_t>(items) == run.Invalid.size() &&
         std::none_of(run.Invalid.begin(), run.Invalid.end(), [](const TInvalidCell& cell) { return IsNumber(cell.Value); });
}

void WriteRecord(TRun& run) {
  TRecordScorer& scorer = run.Scorer;
  const int width = run.Width + run.Replaced + (run.RecordEnd ? 1 : 0);
  if (run.FirstRecord && IsLabelRow(run)) [[unlikely]]
    scorer.Note(Message("every item cell holds text and none a number: if this is a row of labels, --label-rows %s "
                        "copies it as it is",
                        {std::to_string(scorer.Options().LabelRows + 1)}));
  run.FirstRecord = false;
  if (run.Fields == width && run.RecordEnd && !run.Ended) [[unlikely]] {
    scorer.NotScored(run.RecordLine, Message("the record's last column is empty: the row was cut short, not scored"));
    run.Line.Add(run.Added - 1, run.Dialect.Delimiter);
  } else if (run.Fields == width) {
    for (const TInvalidCell& cell : run.Invalid)
      scorer.Invalid(Trimmed(run.Names[cell.Column]), cell.Value, run.Columns[cell.Column]);
    const TRecordFigures figures = scorer.Score();
    if (!scorer.Count(run.RecordLine, figures)) [[unlikely]]
      return;
    AppendFigures(run.Line, run.Dialect.Delimiter, figures, scorer.Options().Decimals, run.Dialect.Point);
  } else {
    // Its columns cannot be trusted: every cell kept, the named ones aligned, nothing scored.
    const std::string fields = std::to_string(run.Fields), header = std::to_string(width);
    scorer.NotScored(run.RecordLine, run.Fields == 1
                                         ? Message("%s field where the header has %s: not scored", {fields, header})
                                         : Message("%s fields where the header has %s: not scored", {fields, header}));
    for (int column = run.Fields; column < run.Width; ++column) run.Line.Add(run.Dialect.Delimiter);
    run.Line.Add(run.Added - 1, run.Dialect.Delimiter);
  }
  run.Line.Add(run.Dialect.Delimiter);
  AppendField(run.Line, scorer.Problems(), run.Dialect.Delimiter);
  run.Line.Add(run.Extra.View());
  // A record cut short before its end column still has the column, empty.
  if (run.RecordEnd && run.Fields <= run.Width + run.Replaced) run.Line.Add(run.Dialect.Delimiter);
  run.EndLine();
  run.Ended = false;
  run.Extra.Clear();
  run.Invalid.clear();
  scorer.Clear();
}

// The cells of one of --label-rows' lines as they were, the added columns'
// labels in the added columns.
[[gnu::noinline]] void WriteLabelRow(TRun& run) {
  --run.LabelRowsLeft;
  const char delimiter = run.Dialect.Delimiter;
  for (int column = std::max(run.Fields, 1); column < run.Width; ++column) run.Line.Add(delimiter);
  for (const TScoreColumn& column : ScoreColumns(run.Scorer.Options())) {
    run.Line.Add(delimiter);
    AppendField(run.Line, column.Label, delimiter);
  }
  run.Line.Add(run.Extra.View());
  if (run.RecordEnd && run.Fields <= run.Width + run.Replaced) run.Line.Add(delimiter);
  run.EndLine();
  run.Ended = false;
  run.Extra.Clear();
  run.Invalid.clear();
  run.Scorer.Clear();
}

// A record of empty cells only, as a spreadsheet writes an empty row: the
// cells written so far are delimiters alone.
bool IsEmptyRecord(const TRun& run) {
  const auto delimitersOnly = [&](std::string_view text) {
    return text.find_first_not_of(run.Dialect.Delimiter) == std::string_view::npos;
  };
  return delimitersOnly(run.Line.View().substr(run.RecordStart)) && delimitersOnly(run.Extra.View());
}

// A line of empty cells but the problem's, in place of a line not written.
void WriteEmptyLine(TRun& run, std::string_view problem, TLineKind kind) {
  run.Scorer.NoteLine(run.RecordLine, problem, kind);
  run.Line.Add(static_cast<std::size_t>(run.Width - 1 + run.Added), run.Dialect.Delimiter);
  run.Line.Add(problem);
  if (run.RecordEnd) run.Line.Add(run.Dialect.Delimiter);
  run.EndLine();
}

// Blank lines between respondents are lines of their own, every cell empty
// but the problem's, so that the output's lines stay in step with the
// input's; they go out before the record that follows them, whose cells are
// moved after them.
[[gnu::noinline]] void WriteBlankLines(TRun& run) {
  const std::string record(run.Line.View().substr(run.RecordStart));
  run.Line.Truncate(run.RecordStart);
  const TPlace place = {run.RecordLine, run.RecordRow};
  for (const TPlace& blank : run.BlankLines) {
    run.RecordLine = blank.Line;
    run.RecordRow = blank.Row;
    WriteEmptyLine(run, Tr("a blank line: not scored"), TLineKind::Blank);
  }
  run.BlankLines.clear();
  run.RecordLine = place.Line;
  run.RecordRow = place.Row;
  run.Line.Add(record);
}

// The record's cells, dropped.
void ClearRecord(TRun& run) {
  run.Line.Truncate(run.RecordStart);
  run.Extra.Clear();
  run.Ended = false;
  run.Invalid.clear();
  run.Scorer.Clear();
}

// A blank line's cells are dropped: it is written, if at all, once another record follows.
void DropRecord(TRun& run) {
  ClearRecord(run);
  run.BlankLines.push_back({run.RecordLine, run.RecordRow});
}

// How much of a line the record being read has taken, as its cells are
// written out; `pending`: the field the parser holds.
bool IsTooLong(const TRun& run, std::size_t pending) {
  return run.Line.Size() - run.RecordStart + run.Extra.Size() + pending > MostLineSize;
}

// A line too long to hold is reported as a short one is, its cells not kept.
[[gnu::noinline]] void WriteLongLine(TRun& run) {
  if (!run.BlankLines.empty()) WriteBlankLines(run);
  ClearRecord(run);
  WriteEmptyLine(run, Tr("a line longer than 16 MiB: not scored"), TLineKind::WrongWidth);
}

// The next record's place, once one has ended with `terminator` (-1 at the end of the input).
void NextRecord(TRun& run, int terminator) {
  run.LastLine = run.RecordLine + run.BreaksInRecord;
  run.RecordLine += run.BreaksInRecord + (terminator == -1 ? 0 : 1);
  run.RecordRow += terminator == -1 ? 0 : 1;
  run.BreaksInRecord = 0;
  run.Fields = 0;
}

void EndRecord(int terminator, void* context) {
  TRun& run = *static_cast<TRun*>(context);
  if (run.Scorer.Stopped()) return;
  // Line breaks outside records come one by one: CRLF is a CR, then a record of nothing ended by LF.
  const bool secondHalfOfCrLf = run.Fields == 0 && terminator == '\n' && run.LastEndedWithCr;
  run.LastEndedWithCr = terminator == '\r';
  if (secondHalfOfCrLf) return;
  // Blank lines before the header were left out with the head's layout.
  if (!run.HeaderRead) {
    if (run.Fields > 0) ReadHeaderLine(run);
  } else if (run.LabelRowsLeft > 0) [[unlikely]] {
    WriteLabelRow(run);
  } else if (run.Fields == 0 || IsEmptyRecord(run)) [[unlikely]] {
    DropRecord(run);
  } else if (IsTooLong(run, 0)) [[unlikely]] {
    WriteLongLine(run);
  } else {
    if (!run.BlankLines.empty()) [[unlikely]]
      WriteBlankLines(run);
    WriteRecord(run);
  }
  NextRecord(run, terminator);
}

int NoSpaces(unsigned char) { return 0; }

struct TParser {
  csv_parser Parser;
  char Delimiter;
  explicit TParser(char delimiter) : Delimiter(delimiter) { Start(); }
  ~TParser() { csv_free(&Parser); }
  void Start() {
    csv_init(&Parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL);
    csv_set_delim(&Parser, static_cast<unsigned char>(Delimiter));
    // Blanks around an unquoted field are part of it, passed through as they are.
    csv_set_space_func(&Parser, NoSpaces);
  }
  // Afresh, at the start of a record, its buffer given back.
  void Restart() {
    csv_free(&Parser);
    Start();
  }
  // The bytes of the field it holds, not yet handed over.
  std::size_t Pending() const { return Parser.entry_pos; }
  // Whether it is inside a quoted field (libcsv's FIELD_BEGUN, 2, of a quoted one).
  bool InQuotes() const { return Parser.quoted && Parser.pstate == 2; }
  TParser(const TParser&) = delete;
  TParser& operator=(const TParser&) = delete;

  bool Parse(std::string_view bytes, TRun& run) {
    return csv_parse(&Parser, bytes.data(), bytes.size(), AddField, EndRecord, &run) == bytes.size();
  }
  bool Finish(TRun& run) { return csv_fini(&Parser, AddField, EndRecord, &run) == 0; }
};

constexpr const char* MisplacedQuote =
    Marked("a quote out of place: a field that holds quotes is quoted whole, each quote doubled");

// The head, at least HeadSize bytes of the input (all of it when shorter),
// and more where the header goes on past that, up to MostHeadSize: read in
// doubling steps, so that a long header costs no more than twice its length.
std::string ReadHead(TInputText& input, const TScoreOptions& options, THeadLayout& layout, bool& more) {
  std::string head;
  more = true;
  while (more && head.size() < HeadSize) more = input.Read(head, HeadSize);
  layout = LayoutOf(head, options.HeaderLine, options.DecimalMark);
  while (more && !layout.Complete && head.size() < MostHeadSize) {
    more = input.Read(head, head.size());
    layout = LayoutOf(head, options.HeaderLine, options.DecimalMark);
  }
  return head;
}

bool IsWorkbook(std::string_view head) {
  return head.starts_with("PK\x03\x04") || head.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

// Where the line that `inQuotes` starts in ends in `bytes`: just after its
// line break, or npos; quotes flip `inQuotes`, breaks inside them counted.
std::size_t LineEnd(std::string_view bytes, bool& inQuotes, std::int64_t& breaks, int& terminator) {
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const char c = bytes[at];
    if (c == '"') {
      inQuotes = !inQuotes;
    } else if ((c == '\n' || c == '\r') && !inQuotes) {
      terminator = c;
      return at + 1;
    } else if (c == '\n') {
      ++breaks;
    }
  }
  return std::string_view::npos;
}

// A record that has grown past MostLineSize is reported, and the rest of its
// line passed over without holding it: the parser starts afresh after it.
// What follows the line in `chunk` is left there; false at the end of the input.
bool SkipLongLine(TInputText& input, bool more, TParser& parser, TRun& run, std::string& chunk) {
  bool inQuotes = parser.InQuotes();
  int terminator = -1;
  std::size_t end = std::string_view::npos;
  for (;;) {
    chunk.clear();
    if (more) more = input.Read(chunk, 1 << 16);
    end = LineEnd(chunk, inQuotes, run.BreaksInRecord, terminator);
    if (end != std::string_view::npos || !more) break;
  }
  WriteLongLine(run);
  NextRecord(run, terminator);
  run.LastEndedWithCr = terminator == '\r';
  parser.Restart();
  chunk.erase(0, end == std::string_view::npos ? chunk.size() : end);
  return more;
}

void ParseAll(TInputText& input, bool more, TParser& parser, TRun& run) {
  TRecordScorer& scorer = run.Scorer;
  bool parsed = parser.Parse(run.Head.FromHeader, run);
  std::string chunk;
  while (more && parsed && !scorer.Stopped()) {
    if (run.HeaderRead && IsTooLong(run, parser.Pending())) [[unlikely]] {
      more = SkipLongLine(input, more, parser, run, chunk);
    } else {
      chunk.clear();
      more = input.Read(chunk, 1 << 16);
    }
    parsed = parser.Parse(chunk, run);
  }
  if (scorer.Stopped()) return;
  if (!parsed) return scorer.Stop(Tr(MisplacedQuote));
  if (input.Failed()) return scorer.Stop(Tr("cannot read: %s", {std::strerror(errno)}));
  if (!parser.Finish(run)) return scorer.Stop(Tr("a quoted field is not closed before the end of the input"));
  if (scorer.Stopped() || run.HeaderRead) return;
  if (const int line = scorer.Options().HeaderLine; line > 0)
    scorer.Stop(Tr("no line %s to take as the header: the input ends before it", {std::to_string(line)}));
  else
    scorer.Stop(Tr("no header line: the input is empty or blank"));
}

}  // namespace

int ScoreCsv(std::FILE* in, std::string_view inputName, TOutputStream& out, std::FILE* err,
             const TScoreOptions& options, const TReportFeed& report, std::string_view first, TDialect* written) {
  TInputText input(in, first);
  TRun run(inputName, err, options, report);
  TRecordScorer& scorer = run.Scorer;
  bool more = false;
  const std::string head = ReadHead(input, options, run.Head, more);
  run.Dialect = run.Head.Dialect;
  run.RecordLine = run.Head.Line;
  run.RecordRow = run.Head.Row;
  TOutputText output(out, input.Utf16());
  run.Out = &output;
  if (IsWorkbook(head)) {
    scorer.Stop(Tr("a spreadsheet workbook, not CSV: save it as CSV"));
    return scorer.Status();
  }
  const std::string line = std::to_string(options.HeaderLine);
  if (run.Head.BlankHeader) {
    scorer.Stop(Tr("--header-line %s names a blank line", {line}));
    return scorer.Status();
  }
  if (more && !run.Head.Complete) {
    scorer.Stop(options.HeaderLine > 0
                    ? Tr("the line --header-line %s names does not end within the first 16 MiB: a quote out of place?",
                         {line})
                    : Tr("the header line does not end within the first 16 MiB: a quote out of place?"));
    return scorer.Status();
  }

  TParser parser(run.Dialect.Delimiter);
  ParseAll(input, more, parser, run);
  if (written) *written = run.Dialect;
  run.WriteLines();
  scorer.End(run.LastLine);
  return scorer.Status();
}

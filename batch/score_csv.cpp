#include "batch/score_csv.h"

#include <csv.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "batch/cell_code.h"
#include "batch/csv_text.h"
#include "batch/dialect.h"
#include "batch/header.h"
#include "batch/item_names.h"
#include "scoring/items.h"
#include "scoring/norm_based.h"
#include "scoring/record_scores.h"
#include "scoring/rounding.h"

namespace {

struct TInvalidCell {
  int Column;
  std::string Value;
};

struct TRun {
  TScoreOptions Options;
  TDialect Dialect;
  char Point = '.';
  std::string_view InputName;
  std::FILE* Out = nullptr;
  std::FILE* Err = nullptr;
  int Status = Clean;
  bool Stopped = false;

  std::vector<std::string> Names;  // the header's, while it is read
  bool HeaderRead = false;
  int Width = 0;
  int Added = 0;                   // columns after the input's
  struct TItemColumn {
    Code* Slot = nullptr;  // where its code goes in Record; none for a column passed through
    int LastCode = 0;
  };
  std::vector<TItemColumn> Columns;

  // Whole output lines go out a buffer at a time; the record being read is
  // at the end of Line, from RecordStart on.
  TLine Line;
  std::size_t RecordStart = 0;

  // The record being read.
  long RecordLine = 1;
  long BreaksInRecord = 0;
  int Fields = 0;
  bool LastEndedWithCr = false;
  std::vector<long> BlankLines;  // since the last record, written once another follows
  TLine Extra;
  TResponses Record{};
  std::vector<TInvalidCell> Invalid;
  std::string Problems;
  std::string Problem;

  // Reused for every message: a file can hold problems by the hundred thousand.
  std::string Message;

  void Report(std::string_view problem) {
    Message.assign(InputName);
    Message += ':';
    Message += std::to_string(RecordLine);
    Message += ": ";
    Message += problem;
    Message += '\n';
    std::fwrite(Message.data(), 1, Message.size(), Err);
  }
  void Stop(std::string_view problem) {
    Report(problem);
    Status = Unreadable;
    Stopped = true;
  }
  void Note(std::string_view problem) {
    Report(problem);
    if (!Problems.empty()) Problems += "; ";
    Problems += problem;
    Status = Reported;
  }
  void EndLine() {
    Line.Add(Dialect.LineEnd);
    RecordStart = Line.Size();
    if (RecordStart >= 1 << 16) WriteLines();
  }
  // Only whole lines: a record that stops the run is left out.
  void WriteLines() {
    std::fwrite(Line.View().data(), 1, RecordStart, Out);
    Line.Clear();
    RecordStart = 0;
  }
};

// Line breaks inside a quoted field: CRLF, LF or CR, each one line.
long LineBreaks(std::string_view text) {
  long breaks = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++breaks;
  return breaks;
}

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
  if (c < '1' || c > '9' || column == 0 || column >= run.Width || run.Stopped) [[unlikely]]
    return AddAnyField(run, data, size);
  const TRun::TItemColumn& item = run.Columns[column];
  if (c - '0' > item.LastCode) [[unlikely]]
    return AddAnyField(run, data, size);
  run.Fields = column + 1;
  run.Line.Add(run.Dialect.Delimiter, {&c, 1});
  if (item.Slot) *item.Slot = static_cast<Code>(c - '0');
}

void WriteBlankLines(TRun& run);

// Any field at all.
[[gnu::noinline]] void AddAnyField(TRun& run, void* data, std::size_t size) {
  if (run.Stopped) [[unlikely]]
    return;
  if (run.Fields == 0 && !run.BlankLines.empty()) [[unlikely]]
    WriteBlankLines(run);
  const std::string_view field(static_cast<const char*>(data), data ? size : 0);
  const int column = run.Fields++;
  if (!run.HeaderRead) [[unlikely]]
    return AddName(run, field);
  if (column >= run.Width) [[unlikely]]
    return AddCell(run, run.Extra, column, field);
  AddCell(run, run.Line, column, field);
  const TRun::TItemColumn& item = run.Columns[column];
  if (item.Slot) {
    const int code = CellCode(field, item.LastCode);
    if (code == InvalidCell) [[unlikely]]
      AddInvalid(run, column, field);
    *item.Slot = static_cast<Code>(code == InvalidCell ? 0 : code);
  }
}

// A score, or an empty cell for none.
template <class Score>
void AppendScore(TRun& run, const std::optional<Score>& score) {
  if (score)
    AppendDecimal(run.Line, run.Dialect.Delimiter, ScaledRounded(*score, run.Options.Decimals),
                  run.Options.Decimals, run.Point);
  else
    run.Line.Add(run.Dialect.Delimiter);
}

void AppendScores(TRun& run) {
  const TScaleScores scales = ScoreRecord(run.Record);
  for (const auto& scale : scales) AppendScore(run, scale);
  const TZScores z = ZScores(scales);
  AppendScore(run, PhysicalSummary(z));
  AppendScore(run, MentalSummary(z));
  if (run.Options.NormBased)
    for (const auto& scale : z) AppendScore(run, scale ? std::optional(NormTScore(*scale)) : std::nullopt);
  AppendDecimal(run.Line, run.Dialect.Delimiter, ItemsMissing(run.Record), 0, run.Point);
}

void ReadHeaderLine(TRun& run) {
  const THeader header = ReadHeader(run.Names, run.Options.NormBased);
  for (const std::string& problem : header.Problems) run.Stop(problem);
  if (run.Stopped) return;
  run.HeaderRead = true;
  run.Width = static_cast<int>(header.ItemOf.size());
  run.Added = static_cast<int>(ScoreColumnNames(run.Options.NormBased).size());
  if (run.Dialect.Bom) run.Line.Add(Utf8Bom);
  for (int item : header.ItemOf)
    run.Columns.push_back(item == 0 ? TRun::TItemColumn{} : TRun::TItemColumn{&ItemCode(run.Record, item), LastCode(item)});
  for (std::size_t column = 0; column < run.Names.size(); ++column) {
    if (column > 0) run.Line.Add(run.Dialect.Delimiter);
    AppendField(run.Line, run.Names[column], run.Dialect.Delimiter);
  }
  for (std::string_view name : ScoreColumnNames(run.Options.NormBased)) {
    run.Line.Add(run.Dialect.Delimiter);
    run.Line.Add(name);
  }
  run.EndLine();
}

// A record that does not fill the header's columns gets `widthProblem`, or
// by default its count of fields.
void WriteRecord(TRun& run, std::string_view widthProblem = {}) {
  if (run.Fields == run.Width) {
    for (const TInvalidCell& cell : run.Invalid) {
      std::string& problem = run.Problem;
      problem.assign(Trimmed(run.Names[cell.Column]));
      problem += ": '";
      problem += cell.Value;
      problem += "' is not one of 1-";
      problem += std::to_string(run.Columns[cell.Column].LastCode);
      run.Note(problem);
    }
    AppendScores(run);
  } else {
    // Its columns cannot be trusted: every cell kept, the named ones aligned, nothing scored.
    if (widthProblem.empty())
      run.Note(std::to_string(run.Fields) + (run.Fields == 1 ? " field" : " fields") + " where the header has " +
               std::to_string(run.Width) + ": not scored");
    else
      run.Note(widthProblem);
    for (int column = run.Fields; column < run.Width; ++column) run.Line.Add(run.Dialect.Delimiter);
    run.Line.Add(run.Added - 1, run.Dialect.Delimiter);
  }
  run.Line.Add(run.Dialect.Delimiter);
  AppendField(run.Line, run.Problems, run.Dialect.Delimiter);
  run.Line.Add(run.Extra.View());
  run.EndLine();
  run.Extra.Clear();
  run.Problems.clear();
  run.Invalid.clear();
  run.Record = {};
}

void EndRecord(int terminator, void* context) {
  TRun& run = *static_cast<TRun*>(context);
  if (run.Stopped) return;
  // Line breaks outside records come one by one: CRLF is a CR, then a record of nothing ended by LF.
  const bool secondHalfOfCrLf = run.Fields == 0 && terminator == '\n' && run.LastEndedWithCr;
  run.LastEndedWithCr = terminator == '\r';
  if (secondHalfOfCrLf) return;
  // Blank lines before the header are skipped; after it, see WriteBlankLines.
  if (run.Fields > 0) {
    if (run.HeaderRead)
      WriteRecord(run);
    else
      ReadHeaderLine(run);
  } else if (run.HeaderRead) {
    run.BlankLines.push_back(run.RecordLine);
  }
  run.RecordLine += run.BreaksInRecord + (terminator == -1 ? 0 : 1);
  run.BreaksInRecord = 0;
  run.Fields = 0;
}

// A blank line between respondents is a line of its own, one empty field,
// so that the output's lines stay in step with the input's; blank lines at
// the end hold nothing and are left out.
void WriteBlankLines(TRun& run) {
  const long recordLine = run.RecordLine;
  run.Fields = 1;
  for (long line : run.BlankLines) {
    run.RecordLine = line;
    WriteRecord(run, "a blank line: not scored");
  }
  run.BlankLines.clear();
  run.RecordLine = recordLine;
  run.Fields = 0;
}

// The input up to and including its header line's line break, or all of it when shorter.
std::string ReadHead(std::FILE* in) {
  std::string head;
  char chunk[4096];
  while (HeaderLineLength(FromHeaderLine(head)) == 0) {
    const std::size_t got = std::fread(chunk, 1, sizeof chunk, in);
    if (got == 0) break;
    head.append(chunk, got);
  }
  return head;
}

int NoSpaces(unsigned char) { return 0; }

struct TParser {
  csv_parser Parser;
  explicit TParser(char delimiter) {
    csv_init(&Parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL);
    csv_set_delim(&Parser, static_cast<unsigned char>(delimiter));
    // Blanks around an unquoted field are part of it, passed through as they are.
    csv_set_space_func(&Parser, NoSpaces);
  }
  ~TParser() { csv_free(&Parser); }
  TParser(const TParser&) = delete;
  TParser& operator=(const TParser&) = delete;

  bool Parse(std::string_view bytes, TRun& run) {
    return csv_parse(&Parser, bytes.data(), bytes.size(), AddField, EndRecord, &run) == bytes.size();
  }
  bool Finish(TRun& run) { return csv_fini(&Parser, AddField, EndRecord, &run) == 0; }
};

constexpr const char* MisplacedQuote =
    "a quote out of place: a field that holds quotes is quoted whole, each quote doubled";

void ParseAll(std::FILE* in, std::string_view head, TParser& parser, TRun& run) {
  bool parsed = parser.Parse(head, run);
  std::vector<char> chunk(1 << 16);
  while (parsed && !run.Stopped) {
    const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), in);
    if (got == 0) break;
    parsed = parser.Parse({chunk.data(), got}, run);
  }
  if (run.Stopped) return;
  if (!parsed) return run.Stop(MisplacedQuote);
  if (std::ferror(in)) return run.Stop(std::string("cannot read: ") + std::strerror(errno));
  if (!parser.Finish(run)) return run.Stop("a quoted field is not closed before the end of the input");
  if (!run.Stopped && !run.HeaderRead) run.Stop("no header line: the input is empty or blank");
}

}  // namespace

int ScoreCsv(std::FILE* in, std::string_view inputName, std::FILE* out, std::FILE* err,
             const TScoreOptions& options) {
  TRun run;
  run.Options = options;
  run.InputName = inputName;
  run.Out = out;
  run.Err = err;
  const std::string headBytes = ReadHead(in);
  std::string_view head = headBytes;
  run.Dialect = DialectOf(head);
  run.Point = run.Dialect.Delimiter == ';' ? ',' : '.';
  if (run.Dialect.Bom) head.remove_prefix(Utf8Bom.size());

  TParser parser(run.Dialect.Delimiter);
  ParseAll(in, head, parser, run);
  run.WriteLines();
  return run.Status;
}

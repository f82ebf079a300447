#include "batch/stat/score_stat_file.h"

#include <readstat.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "batch/exit_status.h"
#include "batch/record_scorer.h"
#include "batch/stat/stat_csv.h"
#include "batch/stat/stat_date.h"
#include "batch/stat/stat_dictionary.h"
#include "batch/stat/stat_writer.h"
#include "csv/csv_line.h"
#include "header/cell_code.h"
#include "header/header.h"
#include "header/item_column.h"
#include "header/number_code.h"
#include "platform/messages.h"
#include "platform/stat_file_io.h"
#include "scoring/record_figures.h"
#include "scoring/rounding.h"
#include "scoring/score_columns.h"

namespace {

// The file is read in passes: the survey of what it declares and holds,
// for a Stata file with long strings one that collects them, then the one
// that writes each case as it reads it.
enum class TPass { Survey, LongStrings, Write };

struct TStatRun : TDictionaryContext {
  TStatRun(const TStatOptions& options, TInputKind kind, std::string_view inputName, std::FILE* err)
      : Options(options),
        Kind(kind),
        Scorer({inputName, TCellText::Utf8, [this](std::string& message) { AppendPlace(message); },
                Marked("the string variable problems of its case")},
               err, options.Score, options.Report) {}
  TStatRun(const TStatRun&) = delete;
  TStatRun& operator=(const TStatRun&) = delete;

  TStatOptions Options;
  TInputKind Kind;
  TRecordScorer Scorer;
  TPass Pass = TPass::Survey;
  bool HeaderRead = false;
  bool Unsaid = false;   // an old Stata file, its encoding not given: read as bytes, refused unless ASCII
  bool NonAsciiValue = false;
  TStatWriter Writer;
  TOutputStream* Out = nullptr;
  TLine Line;            // with --format csv, the case being written
  TLine After;           // and its variables after the scores it had
  std::vector<TItemColumn> Columns;
  // A file scored before: the variables up to its scores, which fresh ones replace.
  std::size_t Width = 0, Replaced = 0;
  std::string Said;      // what ReadStat's error handler said last
  std::string Failure;   // why the writing stopped

  // The case being read, from 0, and how many were read whole.
  long Case = -1;
  long CasesDone = 0;
  // The file's first variable, where it is no item, for the messages; its
  // text is made only for a message.
  bool FirstShown = false;
  readstat_value_t First{};
  std::string FirstText;
  std::size_t ProblemsWidth = 0;
  std::vector<int> ReportPlace;  // per variable, its place among the cells the report keeps, or -1
  int IdColumn = -1, VisitColumn = -1;
  bool VisitDates = false;  // --visit's variable has a date format

  // The case, and the first variable's value in it; nothing before the cases.
  void AppendPlace(std::string& message) const {
    if (Case < 0) return;
    message += ": " + Tr("case %s", {std::to_string(Case + 1)});
    if (FirstShown) {
      const std::string& name = Dictionary.Variables.front().Name;
      message += " (" + name + " " + QuotedCell(FirstValueText(), "", name) + ")";
    }
  }
  std::string FirstValueText() const;
};

TStatRun& RunOf(void* context) { return static_cast<TStatRun&>(*static_cast<TDictionaryContext*>(context)); }

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string ValueText(readstat_value_t value) {
  if (IsText(value)) {
    const char* text = readstat_string_value(value);
    return text ? text : "";
  }
  if (readstat_value_is_tagged_missing(value)) return std::string(".") + readstat_value_tag(value);
  if (readstat_value_is_system_missing(value)) return ".";
  return ShortestNumber(readstat_double_value(value));
}

// An id or visit: its printed value, a missing one empty.
std::string MissingAsEmpty(readstat_value_t value) {
  return !IsText(value) && (value.is_system_missing || value.is_tagged_missing) ? "" : ValueText(value);
}

void TakeVisit(TStatRun& run, readstat_value_t value) {
  if (!run.VisitDates || IsText(value) || value.is_system_missing || value.is_tagged_missing)
    return run.Scorer.SetVisit(MissingAsEmpty(value));
  std::string text;
  const TVisitReading reading = StatDate(run.Dictionary.Variables[static_cast<std::size_t>(run.VisitColumn)].Format,
                                         run.Kind, readstat_double_value(value), text);
  run.Scorer.SetVisit(text, reading);
}

std::string TStatRun::FirstValueText() const {
  return IsText(First) ? FirstText : ValueText(First);
}

// Whether the dictionary's texts and the strings read are all ASCII.
bool AllAscii(const TStatRun& run) {
  const TStatDictionary& d = run.Dictionary;
  bool ascii = !run.NonAsciiValue && IsAscii(d.FileLabel);
  for (const std::string& note : d.Notes) ascii = ascii && IsAscii(note);
  for (const TStatVariable& v : d.Variables) ascii = ascii && IsAscii(v.Name) && IsAscii(v.Label) && IsAscii(v.Format);
  for (const TValueLabel& label : d.Labels)
    ascii = ascii && IsAscii(label.Label) && (!IsText(label.Value) || IsAscii(label.Value.v.string_value));
  return ascii;
}

// What the writer could not take.
std::string Unwritable(const TStatDictionary& dictionary) {
  for (std::size_t k = 0; k < dictionary.Variables.size(); ++k)
    if (dictionary.Variables[k].Name.empty()) return Tr("variable %s has no name", {std::to_string(k + 1)});
  return "";
}

// Which variable holds which item, once the variables are all known.
bool ReadItemColumns(TStatRun& run) {
  if (run.HeaderRead) return run.Scorer.Status() != Unreadable;
  run.HeaderRead = true;
  std::vector<std::string> names;
  for (const TStatVariable& variable : run.Dictionary.Variables) names.push_back(variable.Name);
  const THeader header = ReadHeader(names, run.Options.Score, true);
  for (const std::string& problem : header.Problems) run.Scorer.Stop(problem);
  run.Width = header.ItemOf.size();
  run.Replaced = static_cast<std::size_t>(header.Replaced);
  run.Columns = ItemColumns(header, run.Scorer.Record());
  run.Columns.resize(names.size());
  if (header.Problems.empty() && (!run.Scorer.FindReportColumns(names, run.ReportPlace) ||
                                  !run.Scorer.FindVisitColumns(names, false, run.IdColumn, run.VisitColumn)))
    return false;
  run.VisitDates = run.VisitColumn >= 0 &&
                   IsDateFormat(run.Dictionary.Variables[static_cast<std::size_t>(run.VisitColumn)].Format, run.Kind);
  for (std::size_t column = 0; column < run.Columns.size(); ++column)
    run.Columns[column].Declared = !run.Dictionary.Variables[column].Missing.empty();
  return header.Problems.empty();
}

// Whether a string is one of its variable's declared missing values, blanks at the end aside.
bool IsDeclaredText(const std::vector<TMissingRange>& missing, std::string_view text) {
  const auto trimmed = [](std::string_view t) { return t.substr(0, t.find_last_not_of(' ') + 1); };
  for (const TMissingRange& range : missing)
    if (trimmed(range.TextLow) <= trimmed(text) && trimmed(text) <= trimmed(range.TextHigh)) return true;
  return false;
}

// A numeric item holds a whole number in range; missing of any kind (system,
// Stata's tagged, the variable's declared) is no answer and no problem.
void ReadItem(TStatRun& run, const readstat_variable_t* variable, readstat_value_t value, const TItemColumn& item) {
  int code = 0;
  std::string shown;
  if (IsText(value)) {
    shown = ValueText(value);
    const auto& missing = run.Dictionary.Variables[static_cast<std::size_t>(variable->index)].Missing;
    code = item.Declared && IsDeclaredText(missing, shown) ? 0 : CellCode(shown, item.LastCode);
  } else if (!value.is_system_missing && !value.is_tagged_missing &&
             !(item.Declared && readstat_value_is_defined_missing(value, const_cast<readstat_variable_t*>(variable)))) {
    const double number = value.type == READSTAT_TYPE_DOUBLE ? value.v.double_value : readstat_double_value(value);
    code = NumberCode(number, item.LastCode);
    if (code == InvalidCell) [[unlikely]]
      shown = ShortestNumber(number);
  }
  if (code == InvalidCell) {
    run.Scorer.Invalid(readstat_variable_get_name(variable), shown, item);
    code = 0;
  }
  *item.Slot = static_cast<Code>(code);
}

readstat_error_t InsertValue(TStatWriter& out, const readstat_variable_t* variable, readstat_value_t value) {
  readstat_writer_t* writer = out.Writer;
  if (IsText(value)) {
    const char* text = readstat_string_value(value);
    return InsertText(out, variable, text ? text : "");
  }
  if (value.is_tagged_missing) return readstat_insert_tagged_missing_value(writer, variable, value.tag);
  if (value.is_system_missing) return readstat_insert_missing_value(writer, variable);
  switch (value.type) {
    case READSTAT_TYPE_INT8: return readstat_insert_int8_value(writer, variable, readstat_int8_value(value));
    case READSTAT_TYPE_INT16: return readstat_insert_int16_value(writer, variable, readstat_int16_value(value));
    case READSTAT_TYPE_INT32: return readstat_insert_int32_value(writer, variable, readstat_int32_value(value));
    case READSTAT_TYPE_FLOAT: return readstat_insert_float_value(writer, variable, readstat_float_value(value));
    case READSTAT_TYPE_DOUBLE: return readstat_insert_double_value(writer, variable, value.v.double_value);
    default: return readstat_insert_double_value(writer, variable, readstat_double_value(value));
  }
}

// The line put together, written out; false where the writing failed.
bool WriteCsvLine(TStatRun& run) {
  run.Line.Add('\n');
  const bool written = run.Out->Write(run.Line.View());
  run.Line.Clear();
  return written;
}

bool WriteCsvScores(TStatRun& run, const TRecordFigures& figures, double unit, const std::string& problems) {
  for (int k = 0; k < figures.Count; ++k) {
    if (const auto& scaled = figures.Scaled[static_cast<std::size_t>(k)])
      AppendCsvNumber(run.Line, static_cast<double>(*scaled) / unit, false);
    else
      run.Line.Add(", ");
  }
  AppendCsvNumber(run.Line, figures.ItemsMissing, false);
  AppendCsvText(run.Line, problems, false);
  run.Line.Add(run.After.View());
  run.After.Clear();
  return WriteCsvLine(run);
}

readstat_error_t WriteScores(TStatRun& run, const TRecordFigures& figures, const std::string& problems) {
  const auto unit = static_cast<double>(PowerOfTen(run.Options.Score.Decimals));
  if (run.Options.Csv) return WriteCsvScores(run, figures, unit, problems) ? READSTAT_OK : READSTAT_ERROR_WRITE;
  readstat_writer_t* writer = run.Writer.Writer;
  const std::vector<readstat_variable_t*>& added = run.Writer.Added;
  readstat_error_t error = READSTAT_OK;
  for (int k = 0; k < figures.Count && error == READSTAT_OK; ++k) {
    const auto& scaled = figures.Scaled[static_cast<std::size_t>(k)];
    error = scaled ? readstat_insert_double_value(writer, added[k], static_cast<double>(*scaled) / unit)
                   : readstat_insert_missing_value(writer, added[k]);
  }
  if (error == READSTAT_OK)
    error = readstat_insert_double_value(writer, added[added.size() - 2], figures.ItemsMissing);
  if (error == READSTAT_OK) error = InsertText(run.Writer, added.back(), problems.c_str());
  if (error == READSTAT_OK) error = readstat_end_row(writer);
  return error;
}

// The problems' cell: within a Stata string's 2045 bytes, cut at a
// character where longer (the messages hold them all).
std::string ProblemsCell(const TStatRun& run) {
  std::string cell = run.Scorer.Problems();
  if (run.Kind != TInputKind::Stata || cell.size() <= MostStataString) return cell;
  std::size_t end = MostStataString - 3;
  while (end > 0 && (static_cast<unsigned char>(cell[end]) & 0xC0) == 0x80) --end;
  return cell.substr(0, end) + "...";
}

int EndCase(TStatRun& run) {
  TRecordScorer& scorer = run.Scorer;
  int result = READSTAT_HANDLER_OK;
  if (run.Pass == TPass::Survey) {
    scorer.NoteRecordProblem();
    run.ProblemsWidth = std::max(run.ProblemsWidth, ProblemsCell(run).size());
    run.Dictionary.Rows = run.Case + 1;
  } else {
    const TRecordFigures figures = scorer.Score();
    if (!scorer.Count(run.Case + 1, figures)) {
      result = READSTAT_HANDLER_ABORT;
    } else if (const readstat_error_t error = WriteScores(run, figures, ProblemsCell(run)); error != READSTAT_OK) {
      run.Failure = ErrorText(error, run.Said);
      result = READSTAT_HANDLER_ABORT;
    }
  }
  scorer.Clear();
  ++run.CasesDone;
  return result;
}

int OnVariable(int, readstat_variable_t* variable, const char* labels, void* context) {
  TStatRun& run = RunOf(context);
  return Guarded(run, Marked("the file's variables"), [&] {
    if (run.Pass != TPass::Survey) return READSTAT_HANDLER_OK;
    TStatVariable kept;
    std::string problem;
    if (!ReadVariable(variable, labels, run.Kind, kept, problem)) {
      run.Scorer.Stop(problem);
      return READSTAT_HANDLER_ABORT;
    }
    run.Dictionary.Variables.push_back(std::move(kept));
    return READSTAT_HANDLER_OK;
  });
}

int ReadValue(TStatRun& run, int observation, readstat_variable_t* variable, readstat_value_t value);

int OnValue(int observation, readstat_variable_t* variable, readstat_value_t value, void* context) {
  TStatRun& run = RunOf(context);
  if (run.Pass == TPass::LongStrings)
    return Guarded(run, Marked("the file's long strings"), [&] {
      if (IsLongString(run.Writer, static_cast<std::size_t>(variable->index))) {
        const char* text = readstat_string_value(value);
        AddLongString(run.Writer, text ? text : "");
      }
      return READSTAT_HANDLER_OK;
    });
  return Guarded(run, Marked("the file's cases"), [&] { return ReadValue(run, observation, variable, value); });
}

int ReadValue(TStatRun& run, int observation, readstat_variable_t* variable, readstat_value_t value) {
  const auto index = static_cast<std::size_t>(variable->index);
  if (index == 0) {
    // What the cases cannot be read without is settled before the first.
    if (!run.HeaderRead && ((run.Unsaid && !AllAscii(run)) || !Unwritable(run.Dictionary).empty() ||
                            !ReadItemColumns(run)))
      return READSTAT_HANDLER_ABORT;
    run.Case = observation;
    if (run.Pass == TPass::Write && !run.Options.Csv && readstat_begin_row(run.Writer.Writer) != READSTAT_OK)
      return READSTAT_HANDLER_ABORT;
  }
  const bool text = IsText(value);
  if (run.Pass == TPass::Survey && text) [[unlikely]] {
    const char* string = readstat_string_value(value);
    TStatVariable& kept = run.Dictionary.Variables[index];
    kept.Width = std::max(kept.Width, string ? std::strlen(string) : 0);
    run.NonAsciiValue = run.NonAsciiValue || (string && !IsAscii(string));
  }
  if (run.Pass == TPass::Write && index < run.ReportPlace.size() && run.ReportPlace[index] >= 0) [[unlikely]]
    run.Scorer.SetReportCell(run.ReportPlace[index], ValueText(value));
  if (static_cast<int>(index) == run.IdColumn && run.Pass == TPass::Write) run.Scorer.SetId(MissingAsEmpty(value));
  if (static_cast<int>(index) == run.VisitColumn && run.Pass == TPass::Write) TakeVisit(run, value);
  if (const TItemColumn& item = run.Columns[index]; item.Slot) {
    ReadItem(run, variable, value, item);
  } else if (index == 0) {
    run.FirstShown = true;
    run.First = value;
    if (text) run.FirstText = ValueText(value);
  }
  // The scores of a file scored before are left out for fresh ones.
  const bool written = run.Pass == TPass::Write && (index < run.Width || index >= run.Width + run.Replaced);
  if (written && run.Options.Csv) {
    AppendCsvCell(index < run.Width ? run.Line : run.After, value, run.Dictionary.Variables[index].Format, index == 0);
  } else if (written) {
    if (const readstat_error_t error = InsertValue(run.Writer, run.Writer.Input[index], value);
        error != READSTAT_OK) {
      run.Failure = ErrorText(error, run.Said);
      return READSTAT_HANDLER_ABORT;
    }
  }
  return index + 1 == run.Dictionary.Variables.size() ? EndCase(run) : READSTAT_HANDLER_OK;
}

void OnError(const char* message, void* context) { RunOf(context).Said = message ? message : ""; }

// Whether the run stopped since the memory for something ran out.
bool StopWithoutMemory(TStatRun& run) {
  if (run.NoMemoryFor) run.Scorer.Stop(Tr("not enough memory for %s", {Tr(run.NoMemoryFor)}));
  return run.NoMemoryFor != nullptr;
}

// What the writer stopped for: memory it could not get for the output's
// dictionary (value labels included, which a Stata file ends with), or
// what ReadStat said.
constexpr const char* OutputDictionary = Marked("the output's dictionary");
void StopWriting(TStatRun& run, readstat_error_t error, const std::string& said) {
  if (error == READSTAT_ERROR_MALLOC) {
    run.NoMemoryFor = OutputDictionary;
    StopWithoutMemory(run);
  } else {
    run.Scorer.Stop(Tr("cannot be written: %s", {ErrorText(error, said)}));
  }
}

// One pass over the file: the dictionary and the cases.
readstat_error_t Parse(TStatRun& run, const std::string& path) {
  readstat_parser_t* parser = readstat_parser_init();
  TStatFileContext file;
  SetFileHandlers(parser, file);
  readstat_set_variable_handler(parser, OnVariable);
  readstat_set_value_handler(parser, OnValue);
  readstat_set_error_handler(parser, OnError);
  if (run.Pass == TPass::Survey) ReadDictionaryWith(parser);
  // An old Stata file does not say its encoding: unless told, its text is
  // read as it is, to be refused if it is not ASCII, rather than guessed.
  if (!run.Options.Encoding.empty())
    readstat_set_file_character_encoding(parser, run.Options.Encoding.c_str());
  else if (run.Unsaid)
    readstat_set_handler_character_encoding(parser, nullptr);
  run.Scorer.TellProblems(run.Pass == TPass::Write);
  run.Case = -1;
  run.CasesDone = 0;
  void* context = static_cast<TDictionaryContext*>(&run);
  const readstat_error_t error = run.Kind == TInputKind::Spss ? readstat_parse_sav(parser, path.c_str(), context)
                                                              : readstat_parse_dta(parser, path.c_str(), context);
  readstat_parser_free(parser);
  StopWithoutMemory(run);
  return error;
}

// Why the reading stopped, where it was not the program's own choice.
void StopUnread(TStatRun& run, readstat_error_t error) {
  // The case it stopped in, where it had come to the cases.
  run.Case = run.Case >= 0 ? run.CasesDone : -1;
  run.FirstShown = false;
  run.Scorer.Stop(Tr("cannot be read: %s", {ErrorText(error, run.Said)}));
}

// The first pass, and what it finds that the cases cannot be scored
// without: false where the run stops.
bool Survey(TStatRun& run, const std::string& path, std::string_view first) {
  TRecordScorer& scorer = run.Scorer;
  const readstat_error_t read = Parse(run, path);
  if (scorer.Status() == Unreadable) return false;
  const long reached = run.Case;
  run.Case = -1;
  if (run.Unsaid && !AllAscii(run)) {
    scorer.Stop(Tr("a Stata file of format %s holds text that is not ASCII and does not say its encoding: give it "
                   "with --encoding (CP1251 for Russian Windows, for one)",
                   {std::to_string(StataFormatOf(first))}));
    return false;
  }
  if (const std::string problem = Unwritable(run.Dictionary); !problem.empty()) {
    scorer.Stop(Tr("cannot be read: %s", {problem}));
    return false;
  }
  if (read != READSTAT_OK) {
    run.Case = reached;
    StopUnread(run, read);
    return false;
  }
  if (!ReadItemColumns(run)) return false;
  if (run.Dictionary.DeclaredRows >= 0 && run.Dictionary.DeclaredRows != run.Dictionary.Rows) {
    scorer.Stop(Tr("cannot be read: it says it holds %s cases and holds %s",
                   {std::to_string(run.Dictionary.DeclaredRows), std::to_string(run.Dictionary.Rows)}));
    return false;
  }
  return true;
}

// A Stata file's long strings, where it has any, read in a pass of their
// own: false where the run stops.
bool CollectLongStrings(TStatRun& run, const std::string& path) {
  bool longStrings = false;
  for (std::size_t k = 0; k < run.Writer.Input.size(); ++k) longStrings = longStrings || IsLongString(run.Writer, k);
  if (!longStrings) return true;
  run.Pass = TPass::LongStrings;
  const readstat_error_t collected = Parse(run, path);
  if (run.Scorer.Status() == Unreadable) return false;
  if (collected != READSTAT_OK) {
    StopUnread(run, collected);
    return false;
  }
  return true;
}

// The output begun: with --format csv its names' line, else the file
// declared and its cases begun. False where the run stops.
bool BeginOutput(TStatRun& run, const std::string& path, TOutputStream& out) {
  run.Out = &out;
  const std::vector<TStatVariable>& variables = run.Dictionary.Variables;
  if (run.Options.Csv) {
    for (std::size_t k = 0; k < run.Width; ++k) AppendCsvText(run.Line, variables[k].Name, k == 0);
    for (const TScoreColumn& column : ScoreColumns(run.Options.Score)) AppendCsvText(run.Line, column.Name, false);
    for (std::size_t k = run.Width + run.Replaced; k < variables.size(); ++k)
      AppendCsvText(run.Line, variables[k].Name, false);
    return WriteCsvLine(run);
  }
  Guarded(run, OutputDictionary, [&] {
    DeclareOutput(run.Writer, run.Dictionary, {run.Width, run.Replaced}, run.Kind, run.Options.Score,
                  run.ProblemsWidth, out);
    return READSTAT_HANDLER_OK;
  });
  if (StopWithoutMemory(run) || !CollectLongStrings(run, path)) return false;
  if (const readstat_error_t begun = BeginCases(run.Writer); begun != READSTAT_OK) {
    StopWriting(run, begun, "");
    return false;
  }
  return true;
}

// The last pass: each case written as it is read, then the output ended.
int WriteCases(TStatRun& run, const std::string& path, TOutputStream& out) {
  TRecordScorer& scorer = run.Scorer;
  run.Pass = TPass::Write;
  const readstat_error_t again = Parse(run, path);
  scorer.End(run.Dictionary.Rows);
  // Why a write failed the caller tells, from `out`.
  if (out.Failed()) return Unreadable;
  if (!run.Failure.empty()) {
    scorer.Stop(Tr("cannot be written: %s", {run.Failure}));
    return Unreadable;
  }
  if (scorer.Status() == Unreadable) return Unreadable;
  if (again != READSTAT_OK) {
    StopUnread(run, again);
    return Unreadable;
  }
  if (run.Options.Csv) return scorer.Status();
  if (const readstat_error_t end = readstat_end_writing(run.Writer.Writer); end != READSTAT_OK) {
    if (out.Failed()) return Unreadable;
    run.Case = -1;
    StopWriting(run, end, run.Said);
    return Unreadable;
  }
  return scorer.Status();
}

}  // namespace

int ScoreStatFile(const std::string& path, TInputKind kind, std::string_view first, std::string_view inputName,
                  TOutputStream& out, std::FILE* err, const TStatOptions& options) {
  TStatRun run(options, kind, inputName, err);
  run.Unsaid = kind == TInputKind::Stata && StataFormatOf(first) < 118 && options.Encoding.empty();
  // First the survey: what the file declares, how many cases it holds, how
  // wide its strings and the problems are once in UTF-8. Then the same
  // cases, written as they are read.
  if (!Survey(run, path, first) || !BeginOutput(run, path, out)) return Unreadable;
  return WriteCases(run, path, out);
}

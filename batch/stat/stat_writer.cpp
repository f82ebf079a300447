/*
 * Builds a ReadStat writer that emits an SPSS or Stata file declaring the input's variables, with
 * the score columns placed after the first scores.Width input variables, where they take the place
 * of any replaced ones. DeclareOutput comes first and sets up label sets, variables, notes and
 * format options. For a Stata long string, AddLongString registers each cell's text before
 * BeginCases writes the header; InsertText then uses those texts in the same order as the cells
 * are written. Bytes reach the TOutputStream through WriteBytes. Label sets copy no labels:
 * LabelAt reads them from the dictionary on demand, so the dictionary and the writer's
 * LabelSources must outlive the writing.
 */
#include "batch/stat/stat_writer.h"

#include <algorithm>
#include <new>
#include <string_view>
#include <unordered_set>

#include "scoring/score_columns.h"

namespace {

// A failed write returns -1, which ReadStat takes as a write error; otherwise every byte counts as
// written.
ssize_t WriteBytes(const void* data, size_t size, void* context) {
  auto* out = static_cast<TOutputStream*>(context);
  return out->Write({static_cast<const char*>(data), size}) ? static_cast<ssize_t>(size) : -1;
}

// A numeric format, SPSS's or Stata's, of `width` places with `decimals` after the point.
std::string NumberFormat(TInputKind kind, int width, int decimals) {
  // Width 7 with 2 decimals gives F7.2 for SPSS and %7.2f for Stata.
  std::string format(1, kind == TInputKind::Spss ? 'F' : '%');
  format += std::to_string(width);
  format += '.';
  format += std::to_string(decimals);
  if (kind == TInputKind::Stata) format += 'f';
  return format;
}

// A string format of `width` bytes.
std::string TextFormat(TInputKind kind, std::size_t width) {
  // Width 20 gives A20 for SPSS and %20s for Stata.
  std::string format(1, kind == TInputKind::Spss ? 'A' : '%');
  format += std::to_string(width);
  if (kind == TInputKind::Stata) format += 's';
  return format;
}

// Each label set of the input that the output keeps: what the output made
// of it, where its labels are, and the widest of its string values.
struct TKeptSet {
  // Made once for each set name.
  readstat_label_set_t* Out = nullptr;
  // Points into the writer's LabelSources, whose address ReadStat keeps.
  TLabelSource* Source = nullptr;
  // In bytes, so that variables using the set are widened to hold every labelled value.
  std::size_t Widest = 0;
};
using TKeptSets = std::unordered_map<std::string_view, TKeptSet>;

// ReadStat's callback for a set's index-th label. Ends holds each run's running total, so
// upper_bound finds the run holding the index. With runs of 3 and 2 labels, Firsts {10, 40} and
// Ends {3, 5}, index 4 falls in run 1 and reads label 40 + 4 - 3 = 41.
void LabelAt(long index, readstat_value_t* value, const char** label, void* context) {
  const TLabelSource& source = *static_cast<const TLabelSource*>(context);
  const auto at = static_cast<std::size_t>(index);
  const auto run = static_cast<std::size_t>(std::upper_bound(source.Ends.begin(), source.Ends.end(), at) -
                                            source.Ends.begin());
  const TValueLabel& entry = (*source.Labels)[source.Firsts[run] + at - (run == 0 ? 0 : source.Ends[run - 1])];
  *value = entry.Value;
  *label = entry.Label;
}

void AddLabels(TKeptSet& kept, const TStatDictionary& dictionary, const TLabelSet& labels) {
  TLabelSource& source = *kept.Source;
  source.Firsts.push_back(labels.First);
  // Ends grows as a running total, so a set met again under the same name continues where its last
  // run ended.
  source.Ends.push_back((source.Ends.empty() ? 0 : source.Ends.back()) + labels.Count);
  // The source is registered again with the new total each time a run is added, so the count
  // covers every run.
  readstat_label_set_source(kept.Out, static_cast<long>(source.Ends.back()), LabelAt, &source);
  for (std::size_t k = labels.First; k < labels.First + labels.Count; ++k)
    if (const readstat_value_t& value = dictionary.Labels[k].Value; IsText(value))
      kept.Widest = std::max(kept.Widest, std::string_view(value.v.string_value).size());
}

// A string's width: what its values, its declared missing values and its
// value labels' values take in UTF-8.
std::size_t WidthOf(const TStatVariable& variable, const TKeptSets& sets) {
  // Never below 1 byte, even where the input declared 0.
  std::size_t width = std::max<std::size_t>(variable.Width, 1);
  for (const TMissingRange& range : variable.Missing) width = std::max({width, range.TextLow.size(), range.TextHigh.size()});
  if (const auto set = sets.find(variable.LabelSet); set != sets.end()) width = std::max(width, set->second.Widest);
  return width;
}

// A string variable of `width` bytes, as the kind of file can hold it.
readstat_variable_t* AddString(readstat_writer_t* writer, const char* name, std::size_t width, TInputKind kind) {
  // A Stata string wider than 2045 bytes becomes a strL, which has no width.
  if (kind == TInputKind::Stata && width > MostStataString)
    return readstat_add_variable(writer, name, READSTAT_TYPE_STRING_REF, 0);
  return readstat_add_variable(writer, name, READSTAT_TYPE_STRING, width);
}

readstat_variable_t* AddVariable(readstat_writer_t* writer, const TStatVariable& variable, TInputKind kind,
                                 const TKeptSets& sets) {
  const bool text = readstat_type_class(variable.Type) == READSTAT_TYPE_CLASS_STRING;
  std::size_t width = text ? WidthOf(variable, sets) : 0;
  // SPSS readers drop the value labels of a string whose width is not a whole number of 8-byte segments.
  if (text && kind == TInputKind::Spss && !variable.LabelSet.empty()) width = (width + 7) / 8 * 8;
  readstat_variable_t* added = text ? AddString(writer, variable.Name.c_str(), width, kind)
                                    : readstat_add_variable(writer, variable.Name.c_str(), variable.Type, 0);
  readstat_variable_set_label(added, variable.Label.empty() ? nullptr : variable.Label.c_str());
  std::string format = variable.Format;
  // The input's format is kept only where the width is unchanged; otherwise a width such as 16
  // gets A16 or %16s, and a Stata strL gets %9s.
  if (text && width != variable.DeclaredWidth) format = width > MostStataString && kind == TInputKind::Stata ? "%9s"
                                                                                                        : TextFormat(kind, width);
  if (!format.empty()) readstat_variable_set_format(added, format.c_str());
  if (const auto set = sets.find(variable.LabelSet); set != sets.end())
    readstat_variable_set_label_set(added, set->second.Out);
  readstat_variable_set_measure(added, variable.Measure);
  // ReadStat reads no alignment: numbers right, strings left, as SPSS and PSPP set them.
  readstat_variable_set_alignment(added, variable.Alignment != READSTAT_ALIGNMENT_UNKNOWN ? variable.Alignment
                                         : text                                        ? READSTAT_ALIGNMENT_LEFT
                                                                                       : READSTAT_ALIGNMENT_RIGHT);
  if (variable.DisplayWidth > 0) readstat_variable_set_display_width(added, variable.DisplayWidth);
  for (const TMissingRange& range : variable.Missing) {
    // A range whose ends are equal is written as a single missing value.
    if (text && range.TextLow == range.TextHigh)
      readstat_variable_add_missing_string_value(added, range.TextLow.c_str());
    else if (text)
      readstat_variable_add_missing_string_range(added, range.TextLow.c_str(), range.TextHigh.c_str());
    else if (range.Low == range.High)
      readstat_variable_add_missing_double_value(added, range.Low);
    else
      readstat_variable_add_missing_double_range(added, range.Low, range.High);
  }
  return added;
}

}  // namespace

// The writer exists only once DeclareOutput has got as far as creating it.
TStatWriter::~TStatWriter() {
  if (Writer) readstat_writer_free(Writer);
}

// strL cells take the references in the order AddLongString registered them, one per call, so
// cells must be inserted in that same order; once the references run out, the call returns
// STRING_REF_IS_REQUIRED.
readstat_error_t InsertText(TStatWriter& writer, const readstat_variable_t* variable, const char* text) {
  if (readstat_variable_get_type(variable) != READSTAT_TYPE_STRING_REF)
    return readstat_insert_string_value(writer.Writer, variable, text);
  if (writer.NextLongString >= writer.LongStrings.size()) return READSTAT_ERROR_STRING_REF_IS_REQUIRED;
  return readstat_insert_string_ref(writer.Writer, variable, writer.LongStrings[writer.NextLongString++]);
}

std::string ErrorText(readstat_error_t error, const std::string& said) {
  std::string text = readstat_error_message(error);
  // What the caller was told is added only where it differs from ReadStat's message.
  if (!said.empty() && said != text) text += " (" + said + ")";
  return text;
}

void DeclareOutput(TStatWriter& out, const TStatDictionary& dictionary, TReplacedScores scores, TInputKind kind,
                   const TScoreOptions& options, std::size_t problemsWidth, TOutputStream& stream) {
  out.Out = &stream;
  out.Kind = kind;
  out.Rows = dictionary.Rows;
  out.Writer = readstat_writer_init();
  if (!out.Writer) throw std::bad_alloc();
  readstat_writer_t* writer = out.Writer;
  readstat_set_data_writer(writer, WriteBytes);

  // An SPSS set no variable names is one a later record replaced: nothing
  // reads it, and a file of many such would cost memory for each. A Stata
  // table stands on its own, attached or not, and is kept.
  const auto replaced = [&](std::size_t k) { return k >= scores.Width && k < scores.Width + scores.Replaced; };
  // The names of the label sets used by the variables that stay; the replaced score variables do
  // not count.
  std::unordered_set<std::string_view> named;
  for (std::size_t k = 0; k < dictionary.Variables.size(); ++k)
    if (!replaced(k)) named.insert(dictionary.Variables[k].LabelSet);
  TKeptSets sets;
  for (const TLabelSet& labels : dictionary.LabelSets) {
    if (kind == TInputKind::Spss && !named.contains(labels.Name)) continue;
    // Keyed by name, so a Stata set given again after another set joins the first one, whose value
    // type is its first label's.
    TKeptSet& kept = sets[labels.Name];
    if (!kept.Out) {
      kept.Out = readstat_add_label_set(writer, dictionary.Labels[labels.First].Value.type, labels.Name);
      if (!kept.Out) throw std::bad_alloc();
      // A deque keeps the addresses of earlier sources in place as it grows.
      kept.Source = &out.LabelSources.emplace_back();
      kept.Source->Labels = &dictionary.Labels;
    }
    AddLabels(kept, dictionary, labels);
  }
  // Entries of replaced score variables stay null, which IsLongString checks.
  out.Input.assign(dictionary.Variables.size(), nullptr);
  const auto declare = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to; ++k) out.Input[k] = AddVariable(writer, dictionary.Variables[k], kind, sets);
  };
  // Order: the first Width input variables, then the scores, then the input variables after the
  // replaced ones.
  declare(0, scores.Width);
  for (const TScoreColumn& column : ScoreColumns(options)) {
    const std::string name(column.Name), label(column.Label);
    readstat_variable_t* added = nullptr;
    if (name == "problems") {
      // At least 1 byte wide, even where no problem text was measured.
      added = readstat_add_variable(writer, "problems", READSTAT_TYPE_STRING, std::max<std::size_t>(problemsWidth, 1));
      readstat_variable_set_measure(added, READSTAT_MEASURE_NOMINAL);
    } else {
      added = readstat_add_variable(writer, name.c_str(), READSTAT_TYPE_DOUBLE, 0);
      const bool count = name == "items_missing";
      const int decimals = count ? 0 : options.Decimals;
      // items_missing is F2.0 or %2.0f; a score with 3 decimals gets a width of 8, F8.3 or %8.3f.
      readstat_variable_set_format(added, NumberFormat(kind, count ? 2 : decimals + 5, decimals).c_str());
      readstat_variable_set_measure(added, READSTAT_MEASURE_SCALE);
    }
    readstat_variable_set_label(added, label.c_str());
    out.Added.push_back(added);
  }
  declare(scores.Width + scores.Replaced, dictionary.Variables.size());

  if (!dictionary.FileLabel.empty()) readstat_writer_set_file_label(writer, dictionary.FileLabel.c_str());
  for (const std::string& note : dictionary.Notes) readstat_add_note(writer, note.c_str());
  // For Stata, the variable count compared with 32,767 is the output's: all input variables, less
  // the replaced ones, plus the added ones.
  if (kind == TInputKind::Spss) {
    readstat_writer_set_compression(writer, dictionary.Compression);
  } else {
    // Format 118 holds UTF-8 and up to 32,767 variables; 119 more.
    readstat_writer_set_file_format_version(writer, out.Input.size() - scores.Replaced + out.Added.size() > 32767 ? 119 : 118);
  }
}

bool IsLongString(const TStatWriter& writer, std::size_t variable) {
  // A null entry is a replaced score variable, which is never a long string.
  return writer.Input[variable] && readstat_variable_get_type(writer.Input[variable]) == READSTAT_TYPE_STRING_REF;
}

void AddLongString(TStatWriter& writer, const char* text) {
  // Texts already held are found by content, so each distinct text gets a single ReadStat
  // reference.
  auto held = writer.LongStringOf.find(text);
  if (held == writer.LongStringOf.end()) {
    readstat_string_ref_t* ref = readstat_add_string_ref(writer.Writer, text);
    if (!ref) throw std::bad_alloc();
    // The key views ReadStat's own copy of the text, less its last byte, so the map holds no
    // second copy of a text that may run to megabytes.
    held = writer.LongStringOf.emplace(std::string_view(ref->data, ref->len - 1), ref).first;
  }
  // Every cell adds a pointer, shared ones included, so that InsertText can use them in cell
  // order.
  writer.LongStrings.push_back(held->second);
}

// This writes the header, so every long string must already have been added.
readstat_error_t BeginCases(TStatWriter& out) {
  return out.Kind == TInputKind::Spss ? readstat_begin_writing_sav(out.Writer, out.Out, out.Rows)
                                      : readstat_begin_writing_dta(out.Writer, out.Out, out.Rows);
}

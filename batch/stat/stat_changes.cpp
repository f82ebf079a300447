/*
 * Writes the --changes table, one row per visit pair, as an SPSS or Stata file through ReadStat,
 * its bytes going to a TOutputStream. It declares the id and both visits as strings, then `days`,
 * then five numbers per measure, the last two of them labelled with the `judged` set; ForEachPair
 * then fills one row per pair. The first ReadStat error turns every later insert into a no-op, and
 * the function returns that error's text, or empty where all went well or `out` itself failed.
 */
#include "batch/stat/stat_changes.h"

#include <readstat.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "batch/stat/stat_dictionary.h"
#include "batch/stat/stat_writer.h"
#include "scoring/rounding.h"

namespace {

// ReadStat's data writer: `context` is the `&out` given when writing begins. The whole size is
// returned on success, and -1 hands the failure back to ReadStat.
ssize_t WriteBytes(const void* data, size_t size, void* context) {
  auto* out = static_cast<TOutputStream*>(context);
  return out->Write({static_cast<const char*>(data), size}) ? static_cast<ssize_t>(size) : -1;
}

// The measure as its score's label names it, without the range: "SF-36 PF (standard scoring)".
std::string MeasureTitle(const TMeasure& measure) {
  const std::string_view label = measure.Label;
  // find gives npos where the mark is absent, so min keeps whichever mark comes first. Where
  // neither occurs, substr(0, npos) keeps the whole label.
  return std::string(label.substr(0, std::min(label.find(':'), label.find(", 0-100"))));
}

std::string Format(TInputKind kind, int width, int decimals) {
  char format[16];
  // With width 8 and 0 decimals this gives "F8.0" for SPSS and "%8.0f" for Stata. A score with 2
  // decimals gets width 8, so "F8.2" or "%8.2f".
  std::snprintf(format, sizeof format, kind == TInputKind::Spss ? "F%d.%d" : "%%%d.%df", width, decimals);
  return format;
}

// Owns one ReadStat writer and frees it on destruction. Copying is deleted so that it is freed
// exactly once.
struct TWriter {
  readstat_writer_t* Writer = readstat_writer_init();
  ~TWriter() { readstat_writer_free(Writer); }
  TWriter() = default;
  TWriter(const TWriter&) = delete;
  TWriter& operator=(const TWriter&) = delete;
  readstat_variable_t* Number(const std::string& name, const std::string& label, const std::string& format) {
    readstat_variable_t* added = readstat_add_variable(Writer, name.c_str(), READSTAT_TYPE_DOUBLE, 0);
    readstat_variable_set_label(added, label.c_str());
    readstat_variable_set_format(added, format.c_str());
    readstat_variable_set_measure(added, READSTAT_MEASURE_SCALE);
    readstat_variable_set_alignment(added, READSTAT_ALIGNMENT_RIGHT);
    return added;
  }
  readstat_variable_t* Text(const char* name, const char* label, std::size_t width) {
    // An empty widest value still declares a one-byte string.
    readstat_variable_t* added = readstat_add_variable(Writer, name, READSTAT_TYPE_STRING, std::max<std::size_t>(width, 1));
    readstat_variable_set_label(added, label);
    readstat_variable_set_measure(added, READSTAT_MEASURE_NOMINAL);
    readstat_variable_set_alignment(added, READSTAT_ALIGNMENT_LEFT);
    return added;
  }
};

}  // namespace

std::string WriteStatChanges(const TVisitStudy& visits, TInputKind kind, TOutputStream& out) {
  TWriter w;
  readstat_set_data_writer(w.Writer, WriteBytes);
  // The widths start at 1, so with no pairs the strings are one byte wide.
  std::size_t idWidth = 1, visitWidth = 1;
  for (const TVisitPair& pair : visits.Pairs()) {
    idWidth = std::max(idWidth, visits.Id(pair.Respondent).size());
    visitWidth = std::max({visitWidth, visits.VisitText(pair.Baseline).size(), visits.VisitText(pair.FollowUp).size()});
  }
  // Checked before anything is declared or written, so a refusal leaves `out` untouched. SPSS gets
  // no such bound here.
  if (std::max(idWidth, visitWidth) > MostStataString && kind == TInputKind::Stata)
    return "an id or visit longer than a Stata string's 2045 bytes";
  readstat_variable_t* id = w.Text("id", "Respondent", idWidth);
  readstat_variable_t* baselineVisit = w.Text("baseline_visit", "Visit of the baseline", visitWidth);
  readstat_variable_t* followUpVisit = w.Text("followup_visit", "Visit of the follow-up", visitWidth);
  readstat_variable_t* days = w.Number("days", "Days from the baseline to the follow-up", Format(kind, 8, 0));
  // Stata labels whole numbers only.
  readstat_label_set_t* judged =
      readstat_add_label_set(w.Writer, kind == TInputKind::Spss ? READSTAT_TYPE_DOUBLE : READSTAT_TYPE_INT32, "judged");
  // The same three values go in either way; only the type of the label set differs.
  for (const auto& [value, label] : {std::pair{1, "improved"}, {0, "within"}, {-1, "worsened"}}) {
    if (kind == TInputKind::Spss) readstat_label_double_value(judged, value, label);
    else readstat_label_int32_value(judged, value, label);
  }
  const int decimals = visits.Options().Decimals;
  const std::vector<TChangeMeasure>& measures = visits.Measures();
  std::vector<readstat_variable_t*> columns;
  for (const TChangeMeasure& measure : measures) {
    const std::string name(measure.Measure->Name), title = MeasureTitle(*measure.Measure);
    const std::string score = Format(kind, decimals + 6, decimals);
    columns.push_back(w.Number(name + "_baseline", title + " at baseline", score));
    columns.push_back(w.Number(name + "_followup", title + " at follow-up", score));
    columns.push_back(w.Number(name + "_change", title + " change", score));
    // Width 2 with 0 decimals is enough for -1, 0 and 1.
    columns.push_back(w.Number(name + "_mcid", title + " by the minimal important change", Format(kind, 2, 0)));
    columns.push_back(w.Number(name + "_reliable", title + " by the reliable change index", Format(kind, 2, 0)));
    // Of the five just pushed, size() - 2 is `_mcid` and back() is `_reliable`.
    readstat_variable_set_label_set(columns[columns.size() - 2], judged);
    readstat_variable_set_label_set(columns.back(), judged);
  }
  // 118 is the format from which ScoreStatFile reads a Stata file's text without --encoding.
  if (kind == TInputKind::Stata) readstat_writer_set_file_format_version(w.Writer, 118);
  const auto rows = static_cast<long>(visits.Pairs().size());
  // The row count is declared before any row, taken from Pairs().
  readstat_error_t error = kind == TInputKind::Spss ? readstat_begin_writing_sav(w.Writer, &out, rows)
                                                    : readstat_begin_writing_dta(w.Writer, &out, rows);
  const auto unit = static_cast<double>(PowerOfTen(decimals));
  const auto number = [&](readstat_variable_t* variable, std::optional<double> value) {
    // After the first error every later insert is skipped, so `error` keeps the first failure. An
    // empty optional is written as a system missing value.
    if (error != READSTAT_OK) return;
    error = value ? readstat_insert_double_value(w.Writer, variable, *value) : readstat_insert_missing_value(w.Writer, variable);
  };
  const auto text = [&](readstat_variable_t* variable, std::string_view value) {
    // The copy gives ReadStat a NUL-terminated string, which a string_view need not end with.
    if (error == READSTAT_OK) error = readstat_insert_string_value(w.Writer, variable, std::string(value).c_str());
  };
  visits.ForEachPair([&](const TVisitPair& pair, const TVisitStudy::TScoresOf& baseline,
                         const TVisitStudy::TScoresOf& followUp) {
    // begin_row and end_row are skipped after an error too, so a failed row is never closed or
    // followed by another.
    if (error == READSTAT_OK) error = readstat_begin_row(w.Writer);
    text(id, visits.Id(pair.Respondent));
    text(baselineVisit, visits.VisitText(pair.Baseline));
    text(followUpVisit, visits.VisitText(pair.FollowUp));
    const auto between = visits.DaysBetween(pair.Baseline, pair.FollowUp);
    number(days, between ? std::optional<double>(*between) : std::nullopt);
    for (std::size_t k = 0; k < measures.size(); ++k) {
      const auto printed = [&](const std::optional<TChangeValue>& value) {
        // The scaled integer is divided by unit = PowerOfTen(decimals): with 2 decimals, a scaled
        // 4567 is written as 45.67.
        return value ? std::optional(static_cast<double>(ScaledChange(*value, decimals)) / unit) : std::nullopt;
      };
      // Measure k's five columns start at 5 * k, in the order they were pushed: baseline,
      // follow-up, change, mcid, reliable.
      readstat_variable_t* const* column = &columns[5 * k];
      number(column[0], printed(baseline[k]));
      number(column[1], printed(followUp[k]));
      std::optional<TChangeValue> change;
      // A change needs both visits' scores. Without one of them, the change and both of its
      // judgements are written as missing.
      if (baseline[k] && followUp[k]) change = Difference(*followUp[k], *baseline[k]);
      number(column[2], printed(change));
      const auto judged = [&](std::optional<int> sign) { return sign ? std::optional<double>(*sign) : std::nullopt; };
      number(column[3], change ? judged(ByMcid(measures[k], change->Value())) : std::nullopt);
      number(column[4], change ? judged(ByReliableChange(measures[k], change->Value())) : std::nullopt);
    }
    if (error == READSTAT_OK) error = readstat_end_row(w.Writer);
  });
  // Writing is ended only where every row went in.
  if (error == READSTAT_OK) error = readstat_end_writing(w.Writer);
  // Where `out` failed, the empty string is returned, since the caller learns why from `out`.
  return error == READSTAT_OK || out.Failed() ? "" : ErrorText(error, "");
}

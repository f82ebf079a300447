/*
 * Gathers the report's statistics group by group, one respondent at a time. The constructor turns
 * the --by, --where and --describe columns into cell places and keeps each reported measure with
 * its place among the record's figures. AddRespondent applies --where, finds or opens the
 * respondent's group, and adds to that group's value counts, T-score moments, code tallies and
 * alphas; lines without a respondent come through AddLine. Each line kind is counted with its
 * first few line numbers, while Reported() counts each problem line once.
 */
#include "report/study.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/messages.h"
#include "scoring/items.h"
#include "scoring/rand36_scales.h"
#include "scoring/record_scores.h"
#include "scoring/rounding.h"
#include "scoring/sf12_summaries.h"
#include "text/text.h"

TStudy::TStudy(const TScoreOptions& options, const TReportColumns& columns, bool cases)
    : options_(options), columns_(columns), cases_(cases), described_(columns.Describe.size()) {
  for (const std::string& by : columns_.By) byPlaces_.push_back(columns_.Place(by));
  for (const TWhere& where : columns_.Where) wherePlaces_.push_back(columns_.Place(where.Column));
  for (const std::string& column : columns_.Describe) describedPlaces_.push_back(columns_.Place(column));
  const TFigureMeasures& figures = FigureMeasures(options);
  for (int figure = 0; figure < figures.Count; ++figure) {
    const TMeasure& measure = *figures.Of[static_cast<std::size_t>(figure)];
    // A figure reported as None is skipped, but the loop index still advances, so Figure keeps the
    // record's own numbering.
    if (measure.ReportAs != TReportAs::None) measures_.push_back({&measure, figure});
    scales_ += measure.ReportAs == TReportAs::Scale;
  }
}

std::int64_t TStudy::Respondents() const {
  std::int64_t respondents = 0;
  for (const TGroupStats& group : groups_) respondents += group.Respondents;
  return respondents;
}

// Chosen only when every --where column's trimmed cell equals one of that column's trimmed values;
// an empty value list rejects every respondent.
bool TStudy::IsChosen(const TReportCells& cells) const {
  for (std::size_t k = 0; k < wherePlaces_.size(); ++k) {
    const std::string_view cell = Trimmed(cells[wherePlaces_[k]]);
    const std::vector<std::string>& values = columns_.Where[k].Values;
    if (std::none_of(values.begin(), values.end(), [&](const std::string& value) { return Trimmed(value) == cell; }))
      return false;
  }
  return true;
}

// Groups match on the untrimmed cells, by a linear scan over at most MostGroups groups.
TGroupStats* TStudy::GroupOf(const TReportCells& cells) {
  const auto same = [&](const TGroupStats& stats) {
    for (std::size_t k = 0; k < byPlaces_.size(); ++k)
      if (stats.Parts[k] != cells[byPlaces_[k]]) return false;
    return true;
  };
  for (TGroupStats& stats : groups_)
    if (same(stats)) return &stats;
  std::string name;
  // Cells "F" and "60+" give "F × 60+"; with no --by column every respondent falls into one group
  // with an empty name.
  for (std::size_t place : byPlaces_) name += (name.empty() ? "" : " × ") + cells[place];
  // The name is built before this check so that the refusal can quote the group that would be one
  // too many.
  if (groups_.size() == MostGroups) {
    refusal_ = TooManyGroupsProblem(columns_.By, name);
    return nullptr;
  }
  TGroupStats& stats = groups_.emplace_back();
  stats.Name = name;
  for (std::size_t place : byPlaces_) {
    stats.Parts.push_back(cells[place]);
    stats.Unnamed = stats.Unnamed || cells[place].empty();
  }
  stats.Measures.resize(measures_.size());
  stats.Described.resize(described_.size());
  // Taken about 50, near the T-scores, so their sums of squares keep their digits.
  if (options_.Method == TMethod::Sf36) stats.TScores.assign(::ScaleCount, TMoments(50));
  stats.Alphas = ScaleAlphas(options_.Method);
  return &stats;
}

bool TStudy::AddRespondent(std::int64_t line, const TReportCells& cells, const TResponses& record,
                           std::uint64_t invalidItems, const TRecordFigures& figures) {
  // Reset first, so a respondent left out by --where, or refused a group, leaves LastGroup() at
  // -1.
  lastGroup_ = -1;
  if (!wherePlaces_.empty() && !IsChosen(cells)) {
    ++leftOut_;
    return true;
  }
  TGroupStats* found = GroupOf(cells);
  if (!found) return false;
  lastGroup_ = static_cast<int>(found - groups_.data());
  TGroupStats& stats = *found;
  for (std::size_t k = 0; k < described_.size(); ++k)
    if (!described_[k].Add(cells[describedPlaces_[k]], stats.Described[k])) {
      refusal_ = TooManyValuesProblem(columns_.Describe[k]);
      return false;
    }
  ++stats.Respondents;

  const bool nothing = NothingScored(record, options_.Method);
  const bool sf12Missing = !nothing && options_.Sf12 && !Sf12Summaries(record);
  if (nothing) Count(TLineKind::NothingAnswered, line);
  if (invalidItems != 0) Count(TLineKind::InvalidCells, line);
  if (sf12Missing) Count(TLineKind::Sf12Missing, line);
  // A record may be counted under several kinds, but reported_ rises only once for it.
  reported_ += nothing || invalidItems != 0 || sf12Missing;
  // The record holds the 36 codes in item order, a byte each.
  std::array<Code, ItemCount> codes;
  std::memcpy(codes.data(), &record, sizeof codes);
  for (std::size_t item = 1; item <= codes.size(); ++item) ++stats.Codes[item][codes[item - 1]];
  if (invalidItems != 0) [[unlikely]]
    for (std::size_t item = 1; item <= codes.size(); ++item) stats.Invalid[item] += (invalidItems >> item) & 1;

  bool scored = false;
  // scored turns true once any measure has a value, so Scored() counts respondents with at least
  // one score.
  const auto add = [&](std::size_t measure, std::optional<double> value) {
    if (!value) return;
    stats.Measures[measure].Add(*value);
    scored = true;
  };
  // A scale's statistics are of its exact score, a summary's of the score as printed.
  const auto unit = static_cast<double>(PowerOfTen(options_.Decimals));
  for (std::size_t k = 0; k < measures_.size(); ++k) {
    const TStudyMeasure& measure = measures_[k];
    if (measure.Measure->ReportAs == TReportAs::Scale) {
      const auto& exact = figures.Exact[static_cast<std::size_t>(measure.Measure->Scale)];
      add(k, exact ? std::optional(exact->Value()) : std::nullopt);
    } else {
      const auto& figure = figures.Scaled[static_cast<std::size_t>(measure.Figure)];
      add(k, figure ? std::optional(static_cast<double>(*figure) / unit) : std::nullopt);
    }
  }
  if (options_.Method == TMethod::Sf36)
    for (std::size_t k = 0; k < figures.TScores.size(); ++k)
      if (figures.TScores[k]) stats.TScores[k].Add(*figures.TScores[k]);
  AddToAlphas(stats.Alphas, options_.Method, record, figures.Recoded);
  scored_ += scored;
  return true;
}

// A line without a respondent is always a problem, so it counts toward Reported() as well.
void TStudy::AddLine(TLineKind kind, std::int64_t line) {
  Count(kind, line);
  ++reported_;
}

// The total counts every line, but only the first FirstLinesShown line numbers are kept, in
// arrival order.
void TStudy::Count(TLineKind kind, std::int64_t line) {
  TLineCount& count = lines_[static_cast<std::size_t>(kind)];
  ++count.Count;
  if (count.First.size() < FirstLinesShown) count.First.push_back(line);
}

// With more than one --by column, only the first two are named.
std::string TooManyGroupsProblem(const std::vector<std::string>& by, std::string_view group) {
  const std::string more = std::to_string(MostGroups + 1), most = std::to_string(MostGroups);
  if (by.size() == 1)
    return Tr("column \"%s\" holds a %sth group, \"%s\": --by takes %s groups at the most",
              {by[0], more, std::string(group), most});
  return Tr("columns \"%s\" and \"%s\" hold a %sth group, \"%s\": --by takes %s groups at the most",
            {by[0], by[1], more, std::string(group), most});
}

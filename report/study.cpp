#include "report/study.h"

#include <cmath>
#include <cstring>

#include "platform/messages.h"
#include "scoring/items.h"
#include "scoring/rand36_scales.h"
#include "scoring/record_scores.h"
#include "scoring/rounding.h"
#include "scoring/sf12_summaries.h"
#include "text/text.h"

TStudy::TStudy(const TScoreOptions& options, bool grouped, bool cases)
    : options_(options), grouped_(grouped), cases_(cases) {
  const TFigureMeasures& figures = FigureMeasures(options);
  for (int figure = 0; figure < figures.Count; ++figure) {
    const TMeasure& measure = *figures.Of[static_cast<std::size_t>(figure)];
    if (measure.ReportAs != TReportAs::None) measures_.push_back({&measure, figure});
    scales_ += measure.ReportAs == TReportAs::Scale;
  }
}

std::int64_t TStudy::Respondents() const {
  std::int64_t respondents = 0;
  for (const TGroupStats& group : groups_) respondents += group.Respondents;
  return respondents;
}

TGroupStats* TStudy::GroupOf(std::string_view group) {
  for (TGroupStats& stats : groups_)
    if (stats.Name == group) return &stats;
  if (groups_.size() == MostGroups) return nullptr;
  TGroupStats& stats = groups_.emplace_back();
  stats.Name = std::string(group);
  stats.Unnamed = group.empty();
  stats.Measures.resize(measures_.size());
  if (options_.Method == TMethod::Sf36) stats.TScores.assign(::ScaleCount, TMoments(50));
  stats.Alphas = ScaleAlphas(options_.Method);
  return &stats;
}

bool TStudy::AddRespondent(std::int64_t line, std::string_view group, const TResponses& record,
                           std::uint64_t invalidItems, const TRecordFigures& figures) {
  if (!grouped_) group = {};
  TGroupStats* found = GroupOf(group);
  if (!found) return false;
  TGroupStats& stats = *found;
  ++stats.Respondents;

  const bool nothing = NothingScored(record, options_.Method);
  const bool sf12Missing = !nothing && options_.Sf12 && !Sf12Summaries(record);
  if (nothing) Count(TLineKind::NothingAnswered, line);
  if (invalidItems != 0) Count(TLineKind::InvalidCells, line);
  if (sf12Missing) Count(TLineKind::Sf12Missing, line);
  reported_ += nothing || invalidItems != 0 || sf12Missing;
  // The record holds the 36 codes in item order, a byte each.
  std::array<Code, ItemCount> codes;
  std::memcpy(codes.data(), &record, sizeof codes);
  for (std::size_t item = 1; item <= codes.size(); ++item) ++stats.Codes[item][codes[item - 1]];
  if (invalidItems != 0) [[unlikely]]
    for (std::size_t item = 1; item <= codes.size(); ++item) stats.Invalid[item] += (invalidItems >> item) & 1;

  bool scored = false;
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

void TStudy::AddLine(TLineKind kind, std::int64_t line) {
  Count(kind, line);
  ++reported_;
}

void TStudy::Count(TLineKind kind, std::int64_t line) {
  TLineCount& count = lines_[static_cast<std::size_t>(kind)];
  ++count.Count;
  if (count.First.size() < FirstLinesShown) count.First.push_back(line);
}

int GroupColumn(const std::vector<std::string>& names, std::string_view by) {
  for (std::size_t k = 0; k < names.size(); ++k)
    if (Trimmed(names[k]) == Trimmed(by)) return static_cast<int>(k);
  return -1;
}

std::string NoGroupColumnProblem(std::string_view by) {
  return Tr("no column \"%s\" for --by: name a column of the header", {std::string(by)});
}

std::string TooManyGroupsProblem(std::string_view by, std::string_view group) {
  return Tr("column \"%s\" holds a %sth group, \"%s\": --by takes %s groups at the most",
            {std::string(by), std::to_string(MostGroups + 1), std::string(group), std::to_string(MostGroups)});
}

#include "report/study.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "scoring/items.h"
#include "scoring/rand36_scales.h"
#include "scoring/record_scores.h"
#include "scoring/rounding.h"
#include "scoring/sf12_summaries.h"
#include "text/text.h"

void TAlpha::Add(const int* values) {
  std::int64_t total = 0;
  for (std::size_t k = 0; k < static_cast<std::size_t>(items_); ++k) {
    sum_[k] += values[k];
    squares_[k] += std::int64_t{values[k]} * values[k];
    total += values[k];
  }
  ++count_;
  totalSum_ += total;
  totalSquares_ += total * total;
}

std::optional<double> TAlpha::Value() const {
  if (count_ < 2) return std::nullopt;
  // n (n - 1) times each variance, in whole numbers.
  const auto spread = [&](std::int64_t sum, std::int64_t squares) {
    return static_cast<double>(count_) * static_cast<double>(squares) - static_cast<double>(sum) * static_cast<double>(sum);
  };
  const double total = spread(totalSum_, totalSquares_);
  if (total == 0) return std::nullopt;
  double items = 0;
  for (std::size_t k = 0; k < static_cast<std::size_t>(items_); ++k) items += spread(sum_[k], squares_[k]);
  const double k = items_;
  return k / (k - 1) * (1 - items / total);
}

TStudy::TStudy(const TScoreOptions& options, const TReportColumns& columns, bool cases)
    : options_(options), columns_(columns), cases_(cases), described_(columns.Describe.size()) {
  for (const std::string& by : columns_.By) byPlaces_.push_back(columns_.Place(by));
  for (const TWhere& where : columns_.Where) wherePlaces_.push_back(columns_.Place(where.Column));
  for (const std::string& column : columns_.Describe) describedPlaces_.push_back(columns_.Place(column));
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

bool TStudy::IsChosen(const TReportCells& cells) const {
  for (std::size_t k = 0; k < wherePlaces_.size(); ++k) {
    const std::string_view cell = Trimmed(cells[wherePlaces_[k]]);
    const std::vector<std::string>& values = columns_.Where[k].Values;
    if (std::none_of(values.begin(), values.end(), [&](const std::string& value) { return Trimmed(value) == cell; }))
      return false;
  }
  return true;
}

TGroupStats* TStudy::GroupOf(const TReportCells& cells) {
  const auto same = [&](const TGroupStats& stats) {
    for (std::size_t k = 0; k < byPlaces_.size(); ++k)
      if (stats.Parts[k] != cells[byPlaces_[k]]) return false;
    return true;
  };
  for (TGroupStats& stats : groups_)
    if (same(stats)) return &stats;
  std::string name;
  for (std::size_t place : byPlaces_) name += (name.empty() ? "" : " × ") + cells[place];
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
  if (options_.Method == TMethod::Sf36) {
    stats.TScores.assign(::ScaleCount, TMoments(50));
    TRecodedScales recoded;
    ScoreRecord(TResponses{}, recoded);
    for (const TRecodedScale& scale : recoded) stats.Alphas.emplace_back(scale.Items);
  } else {
    for (int scale = 0; scale < Rand36Count; ++scale)
      if (Rand36Items(scale).size() > 1) stats.Alphas.emplace_back(static_cast<int>(Rand36Items(scale).size()));
  }
  return &stats;
}

bool TStudy::AddRespondent(std::int64_t line, const TReportCells& cells, const TResponses& record,
                           std::uint64_t invalidItems, const TRecordFigures& figures) {
  if (!wherePlaces_.empty() && !IsChosen(cells)) {
    ++leftOut_;
    return true;
  }
  TGroupStats* found = GroupOf(cells);
  if (!found) return false;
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
  if (options_.Method == TMethod::Rand36) {
    std::size_t alpha = 0;
    for (int scale = 0; scale < Rand36Count; ++scale) {
      const std::span<const int> items = Rand36Items(scale);
      if (items.size() < 2) continue;
      std::array<int, 10> values{};
      bool whole = true;
      for (std::size_t k = 0; k < items.size(); ++k) {
        const Code code = codes[static_cast<std::size_t>(items[k] - 1)];
        whole = whole && code != 0;
        if (code != 0) values[k] = Rand36Recoded(items[k], code);
      }
      if (whole) stats.Alphas[alpha].Add(values.data());
      ++alpha;
    }
  } else {
    for (std::size_t k = 0; k < figures.TScores.size(); ++k)
      if (figures.TScores[k]) stats.TScores[k].Add(*figures.TScores[k]);
    const TRecodedScales& recoded = figures.Recoded;
    for (std::size_t k = 0; k < recoded.size(); ++k) {
      const TRecodedScale& scale = recoded[k];
      bool whole = true;
      for (int item = 0; item < scale.Items; ++item) whole = whole && scale.Hundredths[static_cast<std::size_t>(item)] >= 0;
      if (whole) stats.Alphas[k].Add(scale.Hundredths.data());
    }
  }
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

std::string TooManyGroupsProblem(const std::vector<std::string>& by, std::string_view group) {
  const std::string columns = by.size() == 1 ? "column \"" + by[0] + "\" holds" : "columns \"" + by[0] + "\" and \"" + by[1] + "\" hold";
  return columns + " a " + std::to_string(MostGroups + 1) + "th group, \"" + std::string(group) + "\": --by takes " +
         std::to_string(MostGroups) + " groups at the most";
}

/*
 * Builds each record's output figures. Score runs either the RAND scoring or the standard scales,
 * their z-scores and the optional SF-12 summaries, once per record. Figure then maps each measure
 * from FigureMeasures onto one of those results. RecordFigures rounds the figures for the added
 * columns and also keeps the exact scores and approximate T-scores for the report. RecordValues
 * gives unrounded doubles instead. NothingScored and RecordProblem decide which problem message a
 * record gets.
 */
#include "scoring/record_figures.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "scoring/item_names.h"
#include "scoring/items.h"
#include "scoring/norm_based.h"
#include "scoring/rand36_scales.h"
#include "scoring/record_scores.h"
#include "scoring/rounding.h"
#include "scoring/sf12_summaries.h"

namespace {

// What a record's figures are made from, each worked out once.
struct TScored {
  TScaleScores Scales{};
  TZScores Z{};
  std::optional<TSf12Summaries> Sf12;
  TRand36Scores Rand{};
};

// The measure's figure as `form` makes it of the exact score, or none.
template <class Form>
auto Figure(const TMeasure& measure, const TScored& scored, Form form) -> std::optional<decltype(form(TScore{}))> {
  const auto of = [&](const auto& score) -> std::optional<decltype(form(TScore{}))> {
    if (score) return form(*score);
    return std::nullopt;
  };
  const auto scale = static_cast<std::size_t>(measure.Scale);
  switch (measure.Figure) {
    // For scales and T-scores, measure.Scale is a ScaleIndex or Rand36Index; for summaries it is 0
    // and unread.
    case TFigure::Scale: return of(scored.Scales[scale]);
    // The summaries are worked out from the shared z-scores on each call, not stored in TScored.
    case TFigure::Pcs: return of(PhysicalSummary(scored.Z));
    case TFigure::Mcs: return of(MentalSummary(scored.Z));
    case TFigure::TScore: return of(scored.Z[scale] ? std::optional(NormTScore(*scored.Z[scale])) : std::nullopt);
    case TFigure::Pcs12: return of(scored.Sf12 ? std::optional(scored.Sf12->Pcs12) : std::nullopt);
    case TFigure::Mcs12: return of(scored.Sf12 ? std::optional(scored.Sf12->Mcs12) : std::nullopt);
    case TFigure::RandScale: return of(scored.Rand[scale]);
    case TFigure::None: break;
  }
  return std::nullopt;
}

// The record scored as the options ask, and its items missing; the
// standard scales' recoded items where `recoded` is given.
TScored Score(const TResponses& record, const TScoreOptions& options, TRecodedScales* recoded, int& itemsMissing) {
  TScored scored;
  itemsMissing = 0;
  if (options.Method == TMethod::Rand36) {
    scored.Rand = ScoreRand36(record);
    // Under RAND all 36 items count, item 2 included, because health change reads it.
    for (int item = 1; item <= ItemCount; ++item) itemsMissing += ItemCode(record, item) == 0;
    return scored;
  }
  // Only the report asks for the recoded items, which the alpha sums read.
  scored.Scales = recoded ? ScoreRecord(record, *recoded) : ScoreRecord(record);
  scored.Z = ZScores(scored.Scales);
  // Sf12 stays empty unless asked for, and then PCS12 and MCS12 come out empty too.
  if (options.Sf12) scored.Sf12 = Sf12Summaries(record);
  itemsMissing = ItemsMissing(record);
  return scored;
}

}  // namespace

TRecordFigures RecordFigures(const TResponses& record, const TScoreOptions& options, bool forReport) {
  TRecordFigures figures;
  const TScored scored = Score(record, options, forReport ? &figures.Recoded : nullptr, figures.ItemsMissing);
  if (options.Method == TMethod::Rand36) {
    // Exact is indexed by Rand36Index under RAND and by ScaleIndex otherwise, while Scaled follows
    // the measures' order.
    std::copy(scored.Rand.begin(), scored.Rand.end(), figures.Exact.begin());
  } else {
    for (std::size_t k = 0; k < scored.Scales.size(); ++k) {
      figures.Exact[k] = scored.Scales[k];
      // The report's T-scores come from the double z, not from the exact terms.
      if (scored.Z[k]) figures.TScores[k] = 50 + 10 * scored.Z[k]->Approximate;
    }
  }
  const TFigureMeasures& measures = FigureMeasures(options);
  // ScaledRounded is called on either kind, a TScore for scales or a TNormBased for T-scores and
  // summaries, with the run's number of decimals.
  const auto rounded = [&](const auto& score) { return ScaledRounded(score, options.Decimals); };
  for (std::size_t k = 0; k < static_cast<std::size_t>(measures.Count); ++k)
    figures.Scaled[k] = Figure(*measures.Of[k], scored, rounded);
  figures.Count = measures.Count;
  return figures;
}

TRecordValues RecordValues(const TResponses& record, const TScoreOptions& options) {
  TRecordValues values;
  const TScored scored = Score(record, options, nullptr, values.ItemsMissing);
  // The branch is chosen at compile time: a TScore gives its quotient, and a TNormBased gives 50 +
  // 10 × its double sum.
  const auto value = [](const auto& score) {
    if constexpr (std::is_same_v<std::decay_t<decltype(score)>, TScore>)
      return score.Value();
    else
      return 50 + 10 * score.Approximate;
  };
  const TFigureMeasures& measures = FigureMeasures(options);
  for (std::size_t k = 0; k < static_cast<std::size_t>(measures.Count); ++k)
    values.Values[k] = Figure(*measures.Of[k], scored, value);
  values.Count = measures.Count;
  return values;
}

bool NothingScored(const TResponses& record, TMethod method) {
  static constexpr TResponses none{};
  TResponses scored = record;
  // Under the standard scoring item 2 is cleared first, since no standard scale reads it. Under
  // RAND it stays, so an answered item 2 alone still counts as scored.
  if (method == TMethod::Sf36) scored.Answer2 = 0;
  // The copy is compared byte by byte with a value-initialized record.
  return std::memcmp(&scored, &none, sizeof none) == 0;
}

TMessage RecordProblem(const TResponses& record, const TScoreOptions& options) {
  // For example, under standard scoring a record with only item 2 answered gets the second
  // message; with nothing answered it gets the first.
  if (NothingScored(record, options.Method))
    return record.Answer2 == 0 ? Message("no item answered") : Message("only item 2 (HT) answered: no scale reads it");
  if (!options.Sf12) return {};
  std::string lacking;
  int count = 0;
  // Each SF-12 item left at 0 is listed as its number and scale name; a missing item 1, for
  // instance, would read "1 (GH1)".
  for (int item : Sf12Items) {
    if (ItemCode(record, item) != 0) continue;
    if (count++ > 0) lacking += ", ";
    lacking += std::to_string(item) + " (" + std::string(ScaleItemName(item)) + ")";
  }
  // With every SF-12 item answered there is no problem. Otherwise the count chooses the singular
  // or plural wording.
  if (count == 0) return {};
  return count == 1 ? Message("SF-12: item %s missing or invalid: no PCS12 or MCS12", {lacking})
                    : Message("SF-12: items %s missing or invalid: no PCS12 or MCS12", {lacking});
}

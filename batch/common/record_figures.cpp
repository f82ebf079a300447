/*
 * Turns one record into the figures of its output line: the scale scores, the physical and mental
 * summaries, then each scale's T-score when NormBased is set, each one scaled and rounded to the
 * decimals asked, and the count of missing items. It also words why a record scored nothing.
 */
#include "batch/common/record_figures.h"

#include <cstring>

#include "scoring/norm_based.h"
#include "scoring/record_scores.h"
#include "scoring/rounding.h"

namespace {

template <class Score>
void Add(TRecordFigures& figures, const std::optional<Score>& score, int decimals) {
  // Count is the next free slot, so the order of the calls is the column order.
  figures.Scaled[static_cast<std::size_t>(figures.Count++)] =
      score ? std::optional(ScaledRounded(*score, decimals)) : std::nullopt;
}

}  // namespace

TRecordFigures RecordFigures(const TResponses& record, const TScoreOptions& options) {
  TRecordFigures figures;
  const TScaleScores scales = ScoreRecord(record);
  for (const auto& scale : scales) Add(figures, scale, options.Decimals);
  const TZScores z = ZScores(scales);
  Add(figures, PhysicalSummary(z), options.Decimals);
  Add(figures, MentalSummary(z), options.Decimals);
  if (options.NormBased)
    for (const auto& scale : z) Add(figures, scale ? std::optional(NormTScore(*scale)) : std::nullopt, options.Decimals);
  figures.ItemsMissing = ItemsMissing(record);
  return figures;
}

const char* NothingScoredProblem(const TResponses& record) {
  static constexpr TResponses none{};
  TResponses scored = record;
  scored.Answer2 = 0;
  if (std::memcmp(&scored, &none, sizeof none) != 0) return nullptr;
  return record.Answer2 == 0 ? "no item answered" : "only item 2 (HT) answered: no scale reads it";
}

#include "scoring/record_figures.h"

#include <cstring>

#include "scoring/item_names.h"
#include "scoring/items.h"
#include "scoring/norm_based.h"
#include "scoring/rand36_scales.h"
#include "scoring/record_scores.h"
#include "scoring/rounding.h"
#include "scoring/sf12_summaries.h"

namespace {

template <class Score>
void Add(TRecordFigures& figures, const std::optional<Score>& score, int decimals) {
  figures.Scaled[static_cast<std::size_t>(figures.Count++)] =
      score ? std::optional(ScaledRounded(*score, decimals)) : std::nullopt;
}

TRecordFigures Rand36Figures(const TResponses& record, int decimals) {
  TRecordFigures figures;
  const TRand36Scores scales = ScoreRand36(record);
  for (std::size_t k = 0; k < scales.size(); ++k) {
    Add(figures, scales[k], decimals);
    figures.Exact[k] = scales[k];
  }
  for (int item = 1; item <= ItemCount; ++item) figures.ItemsMissing += ItemCode(record, item) == 0;
  return figures;
}

}  // namespace

TRecordFigures RecordFigures(const TResponses& record, const TScoreOptions& options, bool forReport) {
  if (options.Method == TMethod::Rand36) return Rand36Figures(record, options.Decimals);
  TRecordFigures figures;
  const TScaleScores scales = forReport ? ScoreRecord(record, figures.Recoded) : ScoreRecord(record);
  for (const auto& scale : scales) Add(figures, scale, options.Decimals);
  const TZScores z = ZScores(scales);
  for (std::size_t k = 0; k < scales.size(); ++k) {
    figures.Exact[k] = scales[k];
    if (z[k]) figures.TScores[k] = 50 + 10 * z[k]->Approximate;
  }
  Add(figures, PhysicalSummary(z), options.Decimals);
  Add(figures, MentalSummary(z), options.Decimals);
  if (options.NormBased)
    for (const auto& scale : z) Add(figures, scale ? std::optional(NormTScore(*scale)) : std::nullopt, options.Decimals);
  if (options.Sf12) {
    const auto summaries = Sf12Summaries(record);
    Add(figures, summaries ? std::optional(summaries->Pcs12) : std::nullopt, options.Decimals);
    Add(figures, summaries ? std::optional(summaries->Mcs12) : std::nullopt, options.Decimals);
  }
  figures.ItemsMissing = ItemsMissing(record);
  return figures;
}

bool NothingScored(const TResponses& record, TMethod method) {
  static constexpr TResponses none{};
  TResponses scored = record;
  if (method == TMethod::Sf36) scored.Answer2 = 0;
  return std::memcmp(&scored, &none, sizeof none) == 0;
}

std::string RecordProblem(const TResponses& record, const TScoreOptions& options) {
  if (NothingScored(record, options.Method))
    return record.Answer2 == 0 ? "no item answered" : "only item 2 (HT) answered: no scale reads it";
  if (!options.Sf12) return {};
  std::string lacking;
  int count = 0;
  for (int item : Sf12Items) {
    if (ItemCode(record, item) != 0) continue;
    lacking += count++ == 0 ? " " : ", ";
    lacking += std::to_string(item) + " (" + std::string(ScaleItemName(item)) + ")";
  }
  if (count == 0) return {};
  return (count == 1 ? "SF-12: item" : "SF-12: items") + lacking + " missing or invalid: no PCS12 or MCS12";
}

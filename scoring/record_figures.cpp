#include "scoring/record_figures.h"

#include <algorithm>
#include <cstring>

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

template <class Score>
std::optional<std::int64_t> Rounded(const std::optional<Score>& score, int decimals) {
  return score ? std::optional(ScaledRounded(*score, decimals)) : std::nullopt;
}

std::optional<std::int64_t> Scaled(const TMeasure& measure, const TScored& scored, int decimals) {
  const auto scale = static_cast<std::size_t>(measure.Scale);
  switch (measure.Figure) {
    case TFigure::Scale: return Rounded(scored.Scales[scale], decimals);
    case TFigure::Pcs: return Rounded(PhysicalSummary(scored.Z), decimals);
    case TFigure::Mcs: return Rounded(MentalSummary(scored.Z), decimals);
    case TFigure::TScore:
      return Rounded(scored.Z[scale] ? std::optional(NormTScore(*scored.Z[scale])) : std::nullopt, decimals);
    case TFigure::Pcs12: return Rounded(scored.Sf12 ? std::optional(scored.Sf12->Pcs12) : std::nullopt, decimals);
    case TFigure::Mcs12: return Rounded(scored.Sf12 ? std::optional(scored.Sf12->Mcs12) : std::nullopt, decimals);
    case TFigure::RandScale: return Rounded(scored.Rand[scale], decimals);
    case TFigure::None: break;
  }
  return std::nullopt;
}

}  // namespace

TRecordFigures RecordFigures(const TResponses& record, const TScoreOptions& options, bool forReport) {
  TRecordFigures figures;
  TScored scored;
  if (options.Method == TMethod::Rand36) {
    scored.Rand = ScoreRand36(record);
    std::copy(scored.Rand.begin(), scored.Rand.end(), figures.Exact.begin());
    for (int item = 1; item <= ItemCount; ++item) figures.ItemsMissing += ItemCode(record, item) == 0;
  } else {
    scored.Scales = forReport ? ScoreRecord(record, figures.Recoded) : ScoreRecord(record);
    scored.Z = ZScores(scored.Scales);
    for (std::size_t k = 0; k < scored.Scales.size(); ++k) {
      figures.Exact[k] = scored.Scales[k];
      if (scored.Z[k]) figures.TScores[k] = 50 + 10 * scored.Z[k]->Approximate;
    }
    if (options.Sf12) scored.Sf12 = Sf12Summaries(record);
    figures.ItemsMissing = ItemsMissing(record);
  }
  const TFigureMeasures& measures = FigureMeasures(options);
  for (std::size_t k = 0; k < static_cast<std::size_t>(measures.Count); ++k)
    figures.Scaled[k] = Scaled(*measures.Of[k], scored, options.Decimals);
  figures.Count = measures.Count;
  return figures;
}

bool NothingScored(const TResponses& record, TMethod method) {
  static constexpr TResponses none{};
  TResponses scored = record;
  if (method == TMethod::Sf36) scored.Answer2 = 0;
  return std::memcmp(&scored, &none, sizeof none) == 0;
}

TMessage RecordProblem(const TResponses& record, const TScoreOptions& options) {
  if (NothingScored(record, options.Method))
    return record.Answer2 == 0 ? Message("no item answered") : Message("only item 2 (HT) answered: no scale reads it");
  if (!options.Sf12) return {};
  std::string lacking;
  int count = 0;
  for (int item : Sf12Items) {
    if (ItemCode(record, item) != 0) continue;
    if (count++ > 0) lacking += ", ";
    lacking += std::to_string(item) + " (" + std::string(ScaleItemName(item)) + ")";
  }
  if (count == 0) return {};
  return count == 1 ? Message("SF-12: item %s missing or invalid: no PCS12 or MCS12", {lacking})
                    : Message("SF-12: items %s missing or invalid: no PCS12 or MCS12", {lacking});
}

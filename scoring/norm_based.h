#pragma once
// Scores on the US general population's norms: a scale's T-score and the
// physical and mental summaries (PCS, MCS) over all eight scales.
#include <array>
#include <cstdint>
#include <optional>

#include "scoring/record_scores.h"

// 50 + 10 × the sum of P[i] / Q[i]: each term is exact, the sum is not
// reduced to one quotient (it would outgrow any machine integer).
struct TNormBased {
  std::array<std::int64_t, ScaleCount> P{};
  std::array<std::int64_t, ScaleCount> Q{};
  int Terms = 0;
};

// 50 + 10 × z, where z = (score - mean) / SD.
TNormBased NormTScore(ScaleIndex scale, const TScore& score);

// 50 + 10 × Σ z × weight; empty unless all eight scales are scored.
std::optional<TNormBased> PhysicalSummary(const TScaleScores& scores);
std::optional<TNormBased> MentalSummary(const TScaleScores& scores);

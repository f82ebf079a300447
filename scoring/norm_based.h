#pragma once
// Scores on the US general population's norms: a scale's T-score and the
// physical and mental summaries (PCS, MCS) over all eight scales.
#include <array>
#include <cstdint>
#include <optional>

#include "scoring/record_scores.h"

// z = (score - mean) / SD = Deviation / Spread exactly, and as a double for
// quick rounding; worked out once per scale and shared by all three scores.
struct TZScore {
  std::int64_t Deviation = 0;
  std::int64_t Spread = 1;
  double Approximate = 0;
};
using TZScores = std::array<std::optional<TZScore>, ScaleCount>;

TZScores ZScores(const TScaleScores& scores);

// 50 + 10 × the sum of P[i] / Q[i]: each term is exact, the sum is not
// reduced to one quotient (it would outgrow any machine integer).
// Approximate is the sum in doubles.
struct TNormBased {
  std::array<std::int64_t, ScaleCount> P{};
  std::array<std::int64_t, ScaleCount> Q{};
  int Terms = 0;
  double Approximate = 0;
};

// 50 + 10 × z.
TNormBased NormTScore(const TZScore& z);

// 50 + 10 × Σ z × weight; empty unless all eight scales are scored.
std::optional<TNormBased> PhysicalSummary(const TZScores& z);
std::optional<TNormBased> MentalSummary(const TZScores& z);

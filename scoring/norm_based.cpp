#include "scoring/norm_based.h"

namespace {

// The norms and the summaries' weights in units of 1e-5, as published, in
// the order PF, RP, BP, GH, VT, SF, RE, MH.
constexpr std::int64_t Unit = 100000;
using TConstants = std::array<std::int64_t, ScaleCount>;
constexpr TConstants Mean = {8452404, 8119907, 7549196, 7221316, 6105453, 8359753, 8129467, 7484212};
constexpr TConstants Sd = {2289490, 3379729, 2355879, 2016964, 2086942, 2237642, 3302717, 1801189};
constexpr TConstants PhysicalWeight = {42402, 35119, 31754, 24954, 2877, -753, -19206, -22069};
constexpr TConstants MentalWeight = {-22999, -12329, -9731, -1571, 23534, 26876, 43407, 48581};

// weight × z = weight × (N / D - mean) / SD, with every constant in units.
void AddTerm(TNormBased& sum, int scale, const TScore& score, std::int64_t weight) {
  const std::int64_t deviation = score.N * Unit - Mean[scale] * score.D;
  sum.P[sum.Terms] = weight * deviation;
  sum.Q[sum.Terms] = Unit * score.D * Sd[scale];
  ++sum.Terms;
}

std::optional<TNormBased> Summary(const TScaleScores& scores, const TConstants& weight) {
  TNormBased sum;
  for (int scale = 0; scale < ScaleCount; ++scale) {
    if (!scores[scale]) return std::nullopt;
    AddTerm(sum, scale, *scores[scale], weight[scale]);
  }
  return sum;
}

}  // namespace

TNormBased NormTScore(ScaleIndex scale, const TScore& score) {
  TNormBased t;
  AddTerm(t, scale, score, Unit);
  return t;
}

std::optional<TNormBased> PhysicalSummary(const TScaleScores& scores) {
  return Summary(scores, PhysicalWeight);
}

std::optional<TNormBased> MentalSummary(const TScaleScores& scores) {
  return Summary(scores, MentalWeight);
}

/*
 * Turns exact scale scores into z-scores against fixed norms, then into T-scores and the physical
 * and mental summaries. ZScores runs first, and its results feed NormTScore, PhysicalSummary and
 * MentalSummary. Every term keeps an exact numerator and denominator in 64-bit integers, beside a
 * double for quick rounding.
 */
#include "scoring/norm_based.h"

namespace {

// The norms and the summaries' weights in units of 1e-5, as published, in
// the order PF, RP, BP, GH, VT, SF, RE, MH.
constexpr std::int64_t Unit = 100000;
using TConstants = std::array<std::int64_t, ScaleCount>;
constexpr TConstants Mean = {8452404, 8119907, 7549196, 7221316, 6105453, 8359753, 8129467, 7484212};
constexpr TConstants Sd = {2289490, 3379729, 2355879, 2016964, 2086942, 2237642, 3302717, 1801189};

constexpr std::array<double, ScaleCount> Real(const TConstants& units) {
  std::array<double, ScaleCount> real{};
  for (int i = 0; i < ScaleCount; ++i) real[i] = static_cast<double>(units[i]) / Unit;
  return real;
}

struct TWeights {
  TConstants Units;
  std::array<double, ScaleCount> Real;
};
constexpr TConstants PhysicalUnits = {42402, 35119, 31754, 24954, 2877, -753, -19206, -22069};
constexpr TConstants MentalUnits = {-22999, -12329, -9731, -1571, 23534, 26876, 43407, 48581};
// Real runs at compile time, so the double weights are the integer units divided by 1e5 and
// nothing else.
constexpr TWeights PhysicalWeight = {PhysicalUnits, Real(PhysicalUnits)};
constexpr TWeights MentalWeight = {MentalUnits, Real(MentalUnits)};

// weight × z, the weight in units.
void AddTerm(TNormBased& sum, const TZScore& z, std::int64_t weight, double realWeight) {
  // The term is (weight / Unit) × (Deviation / Spread), kept as the single quotient (weight ×
  // Deviation) / (Unit × Spread).
  sum.P[sum.Terms] = weight * z.Deviation;
  sum.Q[sum.Terms] = Unit * z.Spread;
  sum.Approximate += realWeight * z.Approximate;
  ++sum.Terms;
}

std::optional<TNormBased> Summary(const TZScores& z, const TWeights& weight) {
  TNormBased sum;
  for (int scale = 0; scale < ScaleCount; ++scale) {
    // Any unscored scale empties the whole summary, because each of the eight weighted terms is
    // needed.
    if (!z[scale]) return std::nullopt;
    AddTerm(sum, *z[scale], weight.Units[scale], weight.Real[scale]);
  }
  return sum;
}

}  // namespace

TZScores ZScores(const TScaleScores& scores) {
  TZScores z;
  for (int scale = 0; scale < ScaleCount; ++scale) {
    if (!scores[scale]) continue;
    // (N / D - mean) / SD with the constants in units.
    const TScore& s = *scores[scale];
    // For PF = 75/1: deviation = 75 × 100000 − 8452404 = −952404, spread = 1 × 2289490, so z is
    // about −0.416.
    const std::int64_t deviation = s.N * Unit - Mean[scale] * s.D;
    const std::int64_t spread = s.D * Sd[scale];
    z[scale] = TZScore{deviation, spread, static_cast<double>(deviation) / static_cast<double>(spread)};
  }
  return z;
}

TNormBased NormTScore(const TZScore& z) {
  TNormBased t;
  // A weight of exactly one Unit makes the single term equal to z, so the T-score is 50 + 10 × z.
  AddTerm(t, z, Unit, 1);
  return t;
}

std::optional<TNormBased> PhysicalSummary(const TZScores& z) { return Summary(z, PhysicalWeight); }

std::optional<TNormBased> MentalSummary(const TZScores& z) { return Summary(z, MentalWeight); }

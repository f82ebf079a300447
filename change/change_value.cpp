/*
 * Summaries carry 10^MaxDecimals as their denominator and scales carry their own. Difference
 * subtracts directly when the denominators match; otherwise it cross-multiplies and reduces by the
 * gcd. ScaledChange tells a summary by its denominator alone.
 */
#include "change/change_value.h"

#include <numeric>

#include "scoring/rounding.h"

TChangeValue SummaryChangeValue(std::int64_t tenDecimals) { return {tenDecimals, PowerOfTen(MaxDecimals)}; }

TChangeValue Difference(const TChangeValue& later, const TChangeValue& earlier) {
  if (later.D == earlier.D) return {later.N - earlier.N, later.D};
  // Scales only: their denominators are small, the products far inside 64 bits.
  const std::int64_t n = later.N * earlier.D - earlier.N * later.D, d = later.D * earlier.D;
  const std::int64_t common = std::gcd(n, d);
  return {n / common, d / common};
}

std::int64_t ScaledChange(const TChangeValue& value, int decimals) {
  if (value.D == PowerOfTen(MaxDecimals)) {
    // A summary: its 10 decimals cut to `decimals`.
    const std::int64_t unit = PowerOfTen(MaxDecimals - decimals);
    // Rounds half away from zero on the magnitude: with unit 10, N = −25 gives (50 + 10) / 20 = 3,
    // so the result is −3.
    const std::int64_t magnitude = ((value.N < 0 ? -value.N : value.N) * 2 + unit) / (2 * unit);
    return value.N < 0 ? -magnitude : magnitude;
  }
  return ScaledRounded(TScore{static_cast<int>(value.N), static_cast<int>(value.D)}, decimals);
}

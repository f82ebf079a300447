#include "scoring/rounding.h"

#include <gmp.h>

#include <array>
#include <cmath>

namespace {

constexpr std::array<std::int64_t, MaxDecimals + 1> PowersOfTen = [] {
  std::array<std::int64_t, MaxDecimals + 1> p{};
  p[0] = 1;
  for (int i = 1; i <= MaxDecimals; ++i) p[i] = 10 * p[i - 1];
  return p;
}();

// GMP's long is 32 bits on Windows: 64-bit values go in and out as one word.
void SetInt64(mpz_t z, std::int64_t value) {
  const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  mpz_import(z, 1, 1, sizeof magnitude, 0, 0, &magnitude);
  if (value < 0) mpz_neg(z, z);
}

// |z| below 2^63.
std::int64_t Int64Of(const mpz_t z) {
  std::uint64_t magnitude = 0;
  mpz_export(&magnitude, nullptr, 1, sizeof magnitude, 0, 0, z);
  const auto value = static_cast<std::int64_t>(magnitude);
  return mpz_sgn(z) < 0 ? -value : value;
}

// Exact, in big rationals: for the values that lie too near a half for the
// quick sum to settle.
std::int64_t ScaledRoundedExactly(const TNormBased& score, int decimals) {
  mpq_t value, term;
  mpq_init(value);
  mpq_init(term);
  mpq_set_ui(value, 50, 1);
  for (int i = 0; i < score.Terms; ++i) {
    SetInt64(mpq_numref(term), 10 * score.P[i]);
    SetInt64(mpq_denref(term), score.Q[i]);
    mpq_canonicalize(term);
    mpq_add(value, value, term);
  }
  mpz_t twice, halfUp, scale;
  mpz_init(twice);
  mpz_init(halfUp);
  mpz_init(scale);
  // floor((2 × |n| × 10^d + den) / (2 × den))
  mpz_abs(twice, mpq_numref(value));
  SetInt64(scale, 2 * PowerOfTen(decimals));
  mpz_mul(twice, twice, scale);
  mpz_add(twice, twice, mpq_denref(value));
  mpz_mul_ui(halfUp, mpq_denref(value), 2);
  mpz_fdiv_q(twice, twice, halfUp);
  const std::int64_t magnitude = Int64Of(twice);
  const bool negative = mpq_sgn(value) < 0;
  mpz_clear(scale);
  mpz_clear(halfUp);
  mpz_clear(twice);
  mpq_clear(term);
  mpq_clear(value);
  return negative ? -magnitude : magnitude;
}

}  // namespace

std::int64_t PowerOfTen(int exponent) { return PowersOfTen[exponent]; }

std::int64_t ScaledRounded(const TScore& score, int decimals) {
  const std::int64_t twice = 2 * std::int64_t{score.N} * PowerOfTen(decimals);
  const std::int64_t magnitude = ((twice < 0 ? -twice : twice) + score.D) / (2 * score.D);
  return twice < 0 ? -magnitude : magnitude;
}

// In doubles each z is off by at most 2^-53 of itself and each weight by as
// little; with |weight × z| < 3 and |value| < 200 the value is off by less
// than 3e-13, and the scaled value by that times 10^decimals plus half a unit
// in its last place (6e-5 at 10 decimals). A value within 1e-12 × 10^decimals
// of a half (1e-2 at 10 decimals) is settled by the exact sum.
std::int64_t ScaledRounded(const TNormBased& score, int decimals) {
  const double value = 50 + 10 * score.Approximate;
  const double scaled = std::fabs(value) * static_cast<double>(PowerOfTen(decimals));
  const double whole = std::floor(scaled);
  if (std::fabs(scaled - whole - 0.5) < 1e-12 * static_cast<double>(PowerOfTen(decimals))) return ScaledRoundedExactly(score, decimals);
  const auto magnitude = static_cast<std::int64_t>(scaled - whole < 0.5 ? whole : whole + 1);
  return value < 0 ? -magnitude : magnitude;
}

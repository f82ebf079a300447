#include "scoring/rounding.h"

#include <gmp.h>

#include <cmath>

namespace {

std::int64_t PowerOfTen(int exponent) {
  std::int64_t p = 1;
  while (exponent-- > 0) p *= 10;
  return p;
}

// Exact, in big rationals: for the values that lie too near a half for the
// quick sum to settle.
std::int64_t ScaledRoundedExactly(const TNormBased& score, int decimals) {
  mpq_t value, term;
  mpq_init(value);
  mpq_init(term);
  mpq_set_ui(value, 50, 1);
  for (int i = 0; i < score.Terms; ++i) {
    mpq_set_si(term, 10 * score.P[i], static_cast<unsigned long>(score.Q[i]));
    mpq_canonicalize(term);
    mpq_add(value, value, term);
  }
  mpz_t twice, halfUp;
  mpz_init(twice);
  mpz_init(halfUp);
  // floor((2 × |n| × 10^d + den) / (2 × den))
  mpz_abs(twice, mpq_numref(value));
  mpz_mul_si(twice, twice, 2 * PowerOfTen(decimals));
  mpz_add(twice, twice, mpq_denref(value));
  mpz_mul_ui(halfUp, mpq_denref(value), 2);
  mpz_fdiv_q(twice, twice, halfUp);
  const std::int64_t magnitude = mpz_get_si(twice);
  const bool negative = mpq_sgn(value) < 0;
  mpz_clear(halfUp);
  mpz_clear(twice);
  mpq_clear(term);
  mpq_clear(value);
  return negative ? -magnitude : magnitude;
}

}  // namespace

std::int64_t ScaledRounded(const TScore& score, int decimals) {
  const std::int64_t twice = 2 * std::int64_t{score.N} * PowerOfTen(decimals);
  const std::int64_t magnitude = ((twice < 0 ? -twice : twice) + score.D) / (2 * score.D);
  return twice < 0 ? -magnitude : magnitude;
}

// Each term's quotient in long double is off by at most 2^-64 of itself, so
// at 10 decimals the sum is off by far less than 1e-3 of a last place: only a
// value that near a half needs the exact sum.
std::int64_t ScaledRounded(const TNormBased& score, int decimals) {
  long double sum = 0;
  for (int i = 0; i < score.Terms; ++i)
    sum += static_cast<long double>(score.P[i]) / static_cast<long double>(score.Q[i]);
  const long double scaled = std::fabs((50 + 10 * sum) * static_cast<long double>(PowerOfTen(decimals)));
  const long double whole = std::floor(scaled);
  if (std::fabs(scaled - whole - 0.5L) < 1e-3L) return ScaledRoundedExactly(score, decimals);
  const auto magnitude = static_cast<std::int64_t>(scaled - whole < 0.5L ? whole : whole + 1);
  return 50 + 10 * sum < 0 ? -magnitude : magnitude;
}

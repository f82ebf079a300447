#pragma once
// A measure's score at one interview, and a change between two, held
// exactly: a scale's as the quotient of whole numbers, a summary's as its
// correctly rounded value to 10 decimals; printed rounded half away from zero.
#include <cstdint>
#include <optional>

#include "scoring/exact_score.h"

struct TChangeValue {
  std::int64_t N = 0;
  std::int64_t D = 1;
  double Value() const { return static_cast<double>(N) / static_cast<double>(D); }
};

// A scale's score.
inline TChangeValue ExactChangeValue(const TScore& score) { return {score.N, score.D}; }
// A summary's, given at 10 decimals.
TChangeValue SummaryChangeValue(std::int64_t tenDecimals);

// later − earlier, exactly.
TChangeValue Difference(const TChangeValue& later, const TChangeValue& earlier);

// The value times 10^decimals, rounded half away from zero; decimals 0..10.
std::int64_t ScaledChange(const TChangeValue& value, int decimals);

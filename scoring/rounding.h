#pragma once
// Scores rounded for printing: to a number of decimals, half away from zero,
// on the exact value.
#include <cstdint>

#include "scoring/exact_score.h"
#include "scoring/norm_based.h"

inline constexpr int MaxDecimals = 10;

// 10^exponent, exponent 0..MaxDecimals: the scale of a value kept to so many decimals.
std::int64_t PowerOfTen(int exponent);

// The score times 10^decimals, rounded to a whole number; decimals 0..10.
std::int64_t ScaledRounded(const TScore& score, int decimals);
std::int64_t ScaledRounded(const TNormBased& score, int decimals);

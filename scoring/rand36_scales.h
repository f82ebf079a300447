#pragma once
// The RAND 36-Item Health Survey 1.0 scoring of the same 36 answers: each
// item recoded to 0-100, each scale the mean of its answered items, with no
// least number of them (a scale with none answered is empty).
#include <array>
#include <optional>
#include <span>

#include "scoring/exact_score.h"
#include "scoring/responses.h"

// RAND's eight scales, then health change (item 2 recoded alone, no scale of RAND's).
enum Rand36Index {
  RandPhysicalFunctioning,
  RandRolePhysical,
  RandRoleEmotional,
  RandEnergy,
  RandEmotionalWellBeing,
  RandSocialFunctioning,
  RandPain,
  RandGeneralHealth,
  RandHealthChange,
  Rand36Count
};

using TRand36Scores = std::array<std::optional<TScore>, Rand36Count>;

TRand36Scores ScoreRand36(const TResponses& record);

// The items of each, as the SF-36 numbers them.
std::span<const int> Rand36Items(int scale);

// Item 1..36 recoded to 0-100; code 1 up to its list's length.
int Rand36Recoded(int item, int code);

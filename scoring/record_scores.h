#pragma once
// One respondent's record of answers, any of them missing, scored.
#include <array>
#include <optional>

#include "scoring/exact_score.h"
#include "scoring/responses.h"

// The scales in the order results are reported in.
enum ScaleIndex { PF, RP, BP, GH, VT, SF, RE, MH, ScaleCount };

// A scale left empty has fewer than half of its items answered.
using TScaleScores = std::array<std::optional<TScore>, ScaleCount>;

// A scale's items as they enter it, recoded in hundredths (the pain items
// by the rule that reads them together); -1 for a missing one.
struct TRecodedScale {
  std::array<int, 10> Hundredths{};
  int Items = 0;
};
using TRecodedScales = std::array<TRecodedScale, ScaleCount>;

// Code 0 is a missing answer: it takes the mean of the answered items of its
// scale. A pure function of the record.
TScaleScores ScoreRecord(const TResponses& record);
// The same, and each scale's items as they entered it.
TScaleScores ScoreRecord(const TResponses& record, TRecodedScales& recoded);


// How many of the 35 items that scales read are missing.
int ItemsMissing(const TResponses& record);

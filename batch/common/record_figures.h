#pragma once
// What a respondent's record gives for the columns the scores add: each
// figure rounded to the decimals asked for, as an integer count of their
// last place, or none where it cannot be computed.
#include <array>
#include <cstdint>
#include <optional>

#include "batch/csv/score_csv.h"
#include "questionnaire/responses.h"

// The eight scales, PCS and MCS, then with --norm-based the eight T-scores.
inline constexpr int MostFigures = 18;

struct TRecordFigures {
  std::array<std::optional<std::int64_t>, MostFigures> Scaled;
  int Count = 0;
  int ItemsMissing = 0;
};

TRecordFigures RecordFigures(const TResponses& record, const TScoreOptions& options);

// What is reported of a record none of whose 35 scored items is answered;
// nullptr for any other.
const char* NothingScoredProblem(const TResponses& record);

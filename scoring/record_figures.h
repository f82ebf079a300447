#pragma once
// What a respondent's record gives for the columns the scores add: each
// figure rounded to the decimals asked for, as an integer count of their
// last place, or none where it cannot be computed.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "scoring/exact_score.h"
#include "scoring/measures.h"
#include "scoring/rand36_scales.h"
#include "scoring/record_scores.h"
#include "scoring/responses.h"
#include "scoring/score_options.h"
#include "text/message.h"

// The figures of MeasureTable that the options add, in its order.
struct TRecordFigures {
  std::array<std::optional<std::int64_t>, MostFigures> Scaled;
  int Count = 0;
  int ItemsMissing = 0;
  // The scales before rounding, for a study's report: exact (the standard
  // eight, or RAND's nine), and the standard ones' T-scores.
  std::array<std::optional<TScore>, std::max<std::size_t>(ScaleCount, Rand36Count)> Exact;
  std::array<std::optional<double>, ScaleCount> TScores;
  TRecodedScales Recoded;  // the standard scales' items, where asked for
};

TRecordFigures RecordFigures(const TResponses& record, const TScoreOptions& options, bool forReport = false);

// The same figures unrounded, for R: an exact fraction as the double
// nearest it, a norm-based score as its sum in doubles (within 3e-13 of
// the exact value, as rounding.cpp bounds it).
struct TRecordValues {
  std::array<std::optional<double>, MostFigures> Values;
  int Count = 0;
  int ItemsMissing = 0;
};

TRecordValues RecordValues(const TResponses& record, const TScoreOptions& options);

// Whether no scale of the scoring reads any of the record's answers.
bool NothingScored(const TResponses& record, TMethod method);

// What is reported of the record as a whole, after its cells: that no
// scale reads any of its answers, or else which of the SF-12's items it
// lacks; none for most records.
TMessage RecordProblem(const TResponses& record, const TScoreOptions& options);

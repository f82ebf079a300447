#pragma once
// The follow-up section's figures, gathered in one pass over the pairs:
// running sums per follow-up, --by group and measure, so that a million
// interviews add only a few kilobytes to the report.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "change/visit_study.h"
#include "report/value_counts.h"

// One measure's pairs: both scores had.
struct TPairedMeasure {
  TMoments Baseline{50}, FollowUp{50}, Change;
  // Worsened, within, improved: the judgement + 1.
  std::array<std::int64_t, 3> ByMcid{}, ByRci{};
};

// The figures a table shows, worked out from the sums.
struct TPairedFigures {
  std::int64_t Pairs = 0;
  std::optional<double> BaselineMean, BaselineSd, FollowUpMean, FollowUpSd, MeanChange, CiLow, CiHigh, ChangeSd, P,
      EffectSize, Srm;
};
TPairedFigures PairedFigures(const TPairedMeasure& measure);

// A profile point: the scales' mean T-score (standard scoring) or mean score (RAND-36).
using TProfile = std::vector<TMoments>;

struct TFollowUpFigures {
  // By follow-up group: all its pairs, then by --by group of the baseline row.
  std::vector<std::vector<TPairedMeasure>> All;
  std::vector<std::vector<std::vector<TPairedMeasure>>> ByGroup;
  // The scales of the profile: places in the visits' Measures().
  std::vector<std::size_t> ProfileMeasures;
  TProfile Baselines;                  // each paired respondent's baseline once
  std::vector<TProfile> FollowUps;     // by follow-up group
  // Respondents by their number of interviews (index 1 for one).
  std::vector<std::int64_t> ByInterviews;
};

// `groups`: the number of --by groups (1 without --by).
TFollowUpFigures FollowUpFigures(const TVisitStudy& visits, std::size_t groups);

// The profile's figure of an interview's scores: T-scores where the scoring has them.
std::vector<std::optional<double>> ProfileValues(const TVisitStudy& visits, const std::vector<std::size_t>& measures,
                                                 const TRecordFigures& figures,
                                                 const TVisitStudy::TScoresOf& scores);

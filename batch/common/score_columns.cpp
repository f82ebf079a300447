/*
 * Builds the list of columns the scoring appends after the input's own, by joining three fixed
 * tables in order. The T-score table is put in only when asked for.
 */
#include "batch/common/score_columns.h"

#include <iterator>

namespace {

// The ten columns that are always present, with PCS and MCS after the eight scales.
constexpr TScoreColumn Scales[] = {
    {"PF", "Physical Functioning (PF), 0-100"},
    {"RP", "Role-Physical (RP), 0-100"},
    {"BP", "Bodily Pain (BP), 0-100"},
    {"GH", "General Health (GH), 0-100"},
    {"VT", "Vitality (VT), 0-100"},
    {"SF", "Social Functioning (SF), 0-100"},
    {"RE", "Role-Emotional (RE), 0-100"},
    {"MH", "Mental Health (MH), 0-100"},
    {"PCS", "Physical Component Summary (PCS), norm-based: mean 50, SD 10"},
    {"MCS", "Mental Component Summary (MCS), norm-based: mean 50, SD 10"},
};
constexpr TScoreColumn TScores[] = {
    {"PF_T", "Physical Functioning (PF), T-score: mean 50, SD 10"},
    {"RP_T", "Role-Physical (RP), T-score: mean 50, SD 10"},
    {"BP_T", "Bodily Pain (BP), T-score: mean 50, SD 10"},
    {"GH_T", "General Health (GH), T-score: mean 50, SD 10"},
    {"VT_T", "Vitality (VT), T-score: mean 50, SD 10"},
    {"SF_T", "Social Functioning (SF), T-score: mean 50, SD 10"},
    {"RE_T", "Role-Emotional (RE), T-score: mean 50, SD 10"},
    {"MH_T", "Mental Health (MH), T-score: mean 50, SD 10"},
};
// These two always come last, after the T-scores when there are any.
constexpr TScoreColumn Counts[] = {
    {"items_missing", "Scored items missing or invalid, 0-35"},
    {"problems", "Problems reported"},
};

}  // namespace

std::vector<TScoreColumn> ScoreColumns(bool normBased) {
  std::vector<TScoreColumn> columns(std::begin(Scales), std::end(Scales));
  // With normBased the list holds 20 columns, and without it 12. MostFigures, 18, counts the 10
  // scales and summaries plus the 8 T-scores, but not these two counts.
  if (normBased) columns.insert(columns.end(), std::begin(TScores), std::end(TScores));
  columns.insert(columns.end(), std::begin(Counts), std::end(Counts));
  return columns;
}

#include "scoring/score_columns.h"

#include <iterator>

namespace {

// Labels within Stata's 80 bytes.
constexpr TScoreColumn Scales[] = {
    {"PF", "SF-36 PF (standard scoring): Physical Functioning, 0-100"},
    {"RP", "SF-36 RP (standard scoring): Role-Physical, 0-100"},
    {"BP", "SF-36 BP (standard scoring): Bodily Pain, 0-100"},
    {"GH", "SF-36 GH (standard scoring): General Health, 0-100"},
    {"VT", "SF-36 VT (standard scoring): Vitality, 0-100"},
    {"SF", "SF-36 SF (standard scoring): Social Functioning, 0-100"},
    {"RE", "SF-36 RE (standard scoring): Role-Emotional, 0-100"},
    {"MH", "SF-36 MH (standard scoring): Mental Health, 0-100"},
    {"PCS", "SF-36 PCS (1990 US norms): Physical Component Summary, mean 50, SD 10"},
    {"MCS", "SF-36 MCS (1990 US norms): Mental Component Summary, mean 50, SD 10"},
};
constexpr TScoreColumn TScores[] = {
    {"PF_T", "SF-36 PF T-score (1990 US norms): mean 50, SD 10"},
    {"RP_T", "SF-36 RP T-score (1990 US norms): mean 50, SD 10"},
    {"BP_T", "SF-36 BP T-score (1990 US norms): mean 50, SD 10"},
    {"GH_T", "SF-36 GH T-score (1990 US norms): mean 50, SD 10"},
    {"VT_T", "SF-36 VT T-score (1990 US norms): mean 50, SD 10"},
    {"SF_T", "SF-36 SF T-score (1990 US norms): mean 50, SD 10"},
    {"RE_T", "SF-36 RE T-score (1990 US norms): mean 50, SD 10"},
    {"MH_T", "SF-36 MH T-score (1990 US norms): mean 50, SD 10"},
};
constexpr TScoreColumn Sf12Summaries[] = {
    {"PCS12", "SF-12 PCS-12 (1990 US norms): Physical Component Summary, mean 50, SD 10"},
    {"MCS12", "SF-12 MCS-12 (1990 US norms): Mental Component Summary, mean 50, SD 10"},
};
constexpr TScoreColumn RandScales[] = {
    {"RAND_PF", "RAND-36 physical functioning, 0-100"},
    {"RAND_RP", "RAND-36 role limitations due to physical health, 0-100"},
    {"RAND_RE", "RAND-36 role limitations due to emotional problems, 0-100"},
    {"RAND_EF", "RAND-36 energy/fatigue, 0-100"},
    {"RAND_EWB", "RAND-36 emotional well-being, 0-100"},
    {"RAND_SF", "RAND-36 social functioning, 0-100"},
    {"RAND_PAIN", "RAND-36 pain, 0-100"},
    {"RAND_GH", "RAND-36 general health, 0-100"},
    {"RAND_HC", "RAND-36 health change (item 2 recoded), 0-100"},
};

template <std::size_t N>
void Append(std::vector<TScoreColumn>& columns, const TScoreColumn (&more)[N]) {
  columns.insert(columns.end(), std::begin(more), std::end(more));
}

}  // namespace

std::vector<TScoreColumn> ScoreColumns(const TScoreOptions& options) {
  std::vector<TScoreColumn> columns;
  if (options.Method == TMethod::Rand36) {
    Append(columns, RandScales);
    columns.push_back({"items_missing", "Items missing or invalid, 0-36"});
  } else {
    Append(columns, Scales);
    if (options.NormBased) Append(columns, TScores);
    if (options.Sf12) Append(columns, Sf12Summaries);
    columns.push_back({"items_missing", "Scored items missing or invalid, 0-35"});
  }
  columns.push_back({"problems", "Problems reported"});
  return columns;
}

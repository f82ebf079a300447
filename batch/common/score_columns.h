#pragma once
// The columns the scores add after the input's, and what each holds.
#include <string_view>
#include <vector>

struct TScoreColumn {
  std::string_view Name;
  std::string_view Label;  // an SPSS or Stata variable's label
};

// In order: the eight scales, PCS and MCS, with `normBased` the eight
// T-scores, then items_missing and problems.
std::vector<TScoreColumn> ScoreColumns(bool normBased);

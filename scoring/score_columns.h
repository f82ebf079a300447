#pragma once
// The columns the scores add after the input's, and what each holds.
#include <string_view>
#include <vector>

#include "scoring/score_options.h"

struct TScoreColumn {
  std::string_view Name;
  std::string_view Label;  // an SPSS or Stata variable's label, which says which scoring made it
};

// MeasureTable's columns that the options add, in order: the standard
// scoring's eight scales, PCS and MCS, with --norm-based the eight T-scores,
// with --sf12 PCS12 and MCS12; or RAND's eight scales and health change;
// then items_missing and problems.
std::vector<TScoreColumn> ScoreColumns(const TScoreOptions& options);

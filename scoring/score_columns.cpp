/*
 * Walks MeasureTable in its order, keeping the name and label of each measure the options add.
 */
#include "scoring/score_columns.h"

#include "scoring/measures.h"

std::vector<TScoreColumn> ScoreColumns(const TScoreOptions& options) {
  std::vector<TScoreColumn> columns;
  for (const TMeasure& measure : MeasureTable)
    if (AddedIn(measure, options)) columns.push_back({measure.Name, measure.Label});
  return columns;
}

#pragma once
// The report's words for its groups side by side, their tests, --where,
// --describe, the scales' legend and the charts' axes, in both languages.
#include <string_view>

#include "report/report_words.h"

// As TWords: every word by name, in order, none with a default.
struct TGroupWords {
  std::string_view Compared, ComparedCaption, Legend, Abbreviation, ScaleName, Statistic, All, Welch, KruskalWallis;
  std::string_view N, MeanSd, MedianQuartiles, FloorCeiling;
  std::string_view NotGiven, FewerThanTwoGroups, AllTied, LeftOutOf, EmptyValue, FewerThanTwo, NoSpread, NoValues;
  std::string_view Described, Filled, AlphaN, LeftOutByWhere;
  std::string_view MethodByPair, MethodWhere, MethodWhereOr, MethodWhereAnd, MethodTests;
  std::string_view ProfileTable, AxisScale, AxisItem, AxisTScore, AxisScore, AxisMissing;
};

const TGroupWords& GroupWordsOf(TLanguage language);

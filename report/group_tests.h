#pragma once
// The tests between a report's groups on one measure: Welch's (t for two
// groups, F* for more) and Kruskal-Wallis H, from the groups' counts of
// each value.
#include <cstddef>
#include <vector>

#include "report/value_counts.h"

// Why a group stands outside a test.
enum class TLeftOut { EmptyValue, FewerThanTwo, NoSpread, NoValues };
// Why a test has no result.
enum class TNotGiven { Given, FewerThanTwoGroups, AllTied };

struct TGroupTest {
  TNotGiven NotGiven = TNotGiven::Given;
  double Statistic = 0;                                   // t (two groups), F* or H
  double First = 0;                                       // degrees of freedom; Welch's t and H have only these
  double Second = 0;                                      // F*'s denominator's
  double P = 1;                                           // two-sided for t
  bool T = false;                                         // Welch's t rather than F*
  std::vector<std::pair<std::size_t, TLeftOut>> LeftOut;  // by the group's place
};

// A group's values, and whether it is the group of empty cells, which both
// tests leave out.
struct TTestedGroup {
  const TValueCounts* Values;
  bool EmptyValue;
};

TGroupTest WelchTest(const std::vector<TTestedGroup>& groups);
TGroupTest KruskalWallisTest(const std::vector<TTestedGroup>& groups);

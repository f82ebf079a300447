// The side-by-side table's pieces: the tails of t, F and chi-squared against
// their closed forms at the degrees of freedom that have one (independent of
// the incomplete beta and gamma functions they come from here), the groups
// each test leaves out and why, and what --describe takes as a number.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "report/described_column.h"
#include "report/f_and_chi_squared.h"
#include "report/group_tests.h"
#include "report/report_columns.h"
#include "report/student_t.h"

namespace {

TValueCounts Counts(std::initializer_list<double> values) {
  TValueCounts counts;
  for (double value : values) counts.Add(value);
  return counts;
}

// Relative, so that a tail of 1e-130 is checked to its own digits.
void ExpectClose(double got, double expected) { EXPECT_NEAR(got, expected, 1e-10 * expected) << expected; }

}  // namespace

TEST(GroupComparison, TailsAgainstTheirClosedForms) {
  for (double x : {0.01, 0.5, 1.0, 2.0, 7.5, 30.0, 120.0, 600.0}) {
    SCOPED_TRACE(x);
    // Chi-squared on 2 df is the exponential; on 1 df the square of a normal; on 4 df (1 + x/2) e^(-x/2).
    ExpectClose(ChiSquaredUpperTail(x, 2), std::exp(-x / 2));
    ExpectClose(ChiSquaredUpperTail(x, 1), std::erfc(std::sqrt(x / 2)));
    ExpectClose(ChiSquaredUpperTail(x, 4), (1 + x / 2) * std::exp(-x / 2));
    // F on 2 and d df: (1 + 2f/d)^(-d/2); F on 1 and d df is t squared.
    for (double d : {1.0, 3.0, 17.5, 400.0}) {
      ExpectClose(FUpperTail(x, 2, d), std::pow(1 + 2 * x / d, -d / 2));
      ExpectClose(FUpperTail(x * x, 1, d), 2 * StudentTUpperTail(x, d));
    }
    // t on 1 df is Cauchy's; on 2 df 1/2 - t / (2 sqrt(2 + t^2)).
    ExpectClose(StudentTUpperTail(x, 1), std::atan(1 / x) / std::numbers::pi);
    ExpectClose(StudentTUpperTail(x, 2), 0.5 * (1 - x / std::sqrt(2 + x * x)));
  }
  EXPECT_EQ(ChiSquaredUpperTail(0, 3), 1);
  EXPECT_EQ(FUpperTail(0, 3, 10), 1);
}

TEST(GroupComparison, TheGroupsEachTestLeavesOut) {
  const TValueCounts empty = Counts({10, 20, 30}), one = Counts({40}), flat = Counts({50, 50, 50}),
                     first = Counts({0, 25, 50, 75}), second = Counts({50, 75, 100, 100}), none;
  const std::vector<TTestedGroup> groups = {{&empty, true},  {&one, false},    {&flat, false},
                                            {&first, false}, {&second, false}, {&none, false}};
  const TGroupTest welch = WelchTest(groups);
  EXPECT_EQ(welch.NotGiven, TNotGiven::Given);
  EXPECT_TRUE(welch.T);
  const std::vector<std::pair<std::size_t, TLeftOut>> welchLeftOut = {
      {0, TLeftOut::EmptyValue}, {1, TLeftOut::FewerThanTwo}, {2, TLeftOut::NoSpread}, {5, TLeftOut::FewerThanTwo}};
  EXPECT_EQ(welch.LeftOut, welchLeftOut);
  // Means 37.5 and 81.25, variances 3125 / 3 and 1718.75 / 3, each over n = 4: t by hand.
  EXPECT_NEAR(welch.Statistic, (37.5 - 81.25) / std::sqrt(3125.0 / 3 / 4 + 1718.75 / 3 / 4), 1e-12);

  const TGroupTest kruskal = KruskalWallisTest(groups);
  EXPECT_EQ(kruskal.NotGiven, TNotGiven::Given);
  EXPECT_EQ(kruskal.First, 3);  // four groups: one, flat, first, second
  const std::vector<std::pair<std::size_t, TLeftOut>> kruskalLeftOut = {{0, TLeftOut::EmptyValue},
                                                                        {5, TLeftOut::NoValues}};
  EXPECT_EQ(kruskal.LeftOut, kruskalLeftOut);

  // Every value tied; a single group; all but one left out.
  const TValueCounts same = Counts({50, 50});
  EXPECT_EQ(KruskalWallisTest({{&flat, false}, {&same, false}}).NotGiven, TNotGiven::AllTied);
  EXPECT_EQ(WelchTest({{&flat, false}, {&same, false}}).NotGiven, TNotGiven::FewerThanTwoGroups);
  EXPECT_EQ(KruskalWallisTest({{&first, false}}).NotGiven, TNotGiven::FewerThanTwoGroups);
  EXPECT_EQ(WelchTest({{&first, false}, {&one, false}}).NotGiven, TNotGiven::FewerThanTwoGroups);
}

TEST(GroupComparison, WhatDescribeTakesAsANumber) {
  const struct {
    const char* Cell;
    std::optional<double> Number;
  } cases[] = {{"12", 12},   {" 45,5 ", 45.5}, {"-3.25", -3.25}, {"+7", 7},   {"1e3", 1000},
               {"abc", {}},  {"1,2,3", {}},    {"", {}},         {"--1", {}}, {"12 kg", {}},
               {"0x10", {}}, {"inf", {}},      {"nan", {}},      {"1.", 1},   {",5", 0.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Cell);
    EXPECT_EQ(NumberIn(c.Cell), c.Number);
  }
}

TEST(GroupComparison, ADescribedColumnOfTextHoldsTwelveValuesAtMost) {
  TDescribedColumn text;
  TDescribedCells cells;
  for (int value = 1; value <= 12; ++value) EXPECT_TRUE(text.Add(std::to_string(value).insert(0, 1, 'v'), cells));
  EXPECT_TRUE(text.Add(" v3 ", cells));
  EXPECT_TRUE(text.Add("NA", cells));
  EXPECT_TRUE(text.Add(" ", cells));
  EXPECT_FALSE(text.Add("v13", cells));
  EXPECT_FALSE(text.Numeric());
  EXPECT_EQ(cells.Filled, 14);
  EXPECT_EQ(cells.Counts[2], 2);

  // Numbers of any number of values, until a cell that is not one.
  TDescribedColumn numbers;
  TDescribedCells figures;
  for (int value = 1; value <= 40; ++value) EXPECT_TRUE(numbers.Add(std::to_string(value), figures));
  EXPECT_TRUE(numbers.Numeric());
  EXPECT_EQ(figures.Numbers.Count(), 40);
  EXPECT_FALSE(numbers.Add("unknown", figures));

  // Text of a few values after numbers is still shown by its values.
  TDescribedColumn mixed;
  TDescribedCells some;
  for (const char* cell : {"1", "2", "2", "none"}) EXPECT_TRUE(mixed.Add(cell, some));
  EXPECT_FALSE(mixed.Numeric());
  EXPECT_EQ(mixed.Values(), (std::vector<std::string>{"1", "2", "none"}));
  EXPECT_EQ(some.Counts, (std::vector<std::int64_t>{1, 2, 1}));
}

TEST(GroupComparison, TheReportsColumnsOncePerNameCaseAside) {
  TReportColumns columns;
  columns.By = {"Clinic", "sex"};
  columns.Where = {{"CLINIC ", {"A"}}, {"visit", {"1"}}};
  columns.Describe = {"Sex", "age"};
  EXPECT_EQ(columns.Named(), (std::vector<std::string>{"Clinic", "sex", "visit", "age"}));
  EXPECT_EQ(columns.Place("clinic"), 0u);
  EXPECT_EQ(columns.Place("AGE"), 3u);
  EXPECT_EQ(GroupColumn({"id", " Клиника ", "sex"}, "КЛИНИКА"), 1);
  EXPECT_EQ(GroupColumn({"id", "sex"}, "ward"), -1);
  TWhere where;
  EXPECT_EQ(EnglishText(ReadWhere("site=A,,B", where)), "");
  EXPECT_EQ(where.Column, "site");
  EXPECT_EQ(where.Values, (std::vector<std::string>{"A", "", "B"}));
  EXPECT_EQ(EnglishText(ReadWhere("=A", where)), "--where takes COLUMN=VALUE[,VALUE...]");
  EXPECT_EQ(EnglishText(ReadWhere("site", where)), "--where takes COLUMN=VALUE[,VALUE...]");
}

// The report's statistics on small columns whose figures are known. Where
// not worked out by hand, the figures were computed once with numpy 1.24
// and scipy 1.10: mean(), std(ddof=1), quantile() (its default, linear, is
// R's type 7), scipy.stats.t.ppf(0.975, df) and scipy.stats.t.interval(0.95,
// n - 1, loc=mean, scale=sd / sqrt(n)), printed with repr().
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "report/student_t.h"
#include "report/study.h"
#include "report/value_counts.h"

namespace {

TValueCounts Counts(std::initializer_list<double> values) {
  TValueCounts counts;
  for (double value : values) counts.Add(value);
  return counts;
}

}  // namespace

TEST(ReportStatistics, ValueCountsWithRepeatedValues) {
  const TValueCounts v = Counts({100, 25, 0, 100, 62.5, 25, 50, 100, 75});
  EXPECT_EQ(v.Count(), 9);
  // 537.5 / 9.
  EXPECT_NEAR(v.Mean(), 59.72222222222222, 1e-12);
  ASSERT_TRUE(v.StandardDeviation());
  EXPECT_NEAR(*v.StandardDeviation(), 37.38408009359659, 1e-12);
  // Type 7: h = 8p, so each quartile falls on an order statistic.
  EXPECT_EQ(v.Quantile(0.25), 25);
  EXPECT_EQ(v.Quantile(0.5), 62.5);
  EXPECT_EQ(v.Quantile(0.75), 100);
  EXPECT_EQ(v.Minimum(), 0);
  EXPECT_EQ(v.Maximum(), 100);
  EXPECT_EQ(v.CountOf(0), 1);
  EXPECT_EQ(v.CountOf(100), 3);
  EXPECT_EQ(v.CountOf(30), 0);
}

TEST(ReportStatistics, QuartilesInterpolateBetweenOrderStatistics) {
  // By hand, h = 5p: 20 + 0.25 × 15, 35 + 0.5 × 12.5, 47.5 + 0.75 × 32.5.
  const TValueCounts v = Counts({80, 10, 47.5, 35, 95, 20});
  EXPECT_EQ(v.Quantile(0.25), 23.75);
  EXPECT_EQ(v.Quantile(0.5), 41.25);
  EXPECT_EQ(v.Quantile(0.75), 71.875);
  EXPECT_EQ(v.Quantile(0), 10);
  EXPECT_EQ(v.Quantile(1), 95);
  EXPECT_NEAR(v.Mean(), 47.916666666666664, 1e-12);
  EXPECT_NEAR(*v.StandardDeviation(), 33.55654431950148, 1e-12);
}

TEST(ReportStatistics, OneValueHasNoSpreadOrInterval) {
  const TValueCounts v = Counts({62.5});
  EXPECT_EQ(v.Mean(), 62.5);
  EXPECT_FALSE(v.StandardDeviation());
  EXPECT_EQ(v.Quantile(0.25), 62.5);
  EXPECT_EQ(v.Quantile(0.75), 62.5);
  EXPECT_FALSE(MeanInterval(v.Count(), v.Mean(), v.StandardDeviation()));
}

TEST(ReportStatistics, MomentsAboutTheNorm) {
  TMoments t(50);
  for (double value : {42.5, 55.25, 61.0, 47.75, 50.5}) t.Add(value);
  EXPECT_EQ(t.Count(), 5);
  EXPECT_NEAR(t.Mean(), 51.4, 1e-12);  // 257 / 5
  ASSERT_TRUE(t.StandardDeviation());
  EXPECT_NEAR(*t.StandardDeviation(), 7.076810722352266, 1e-12);
  TMoments one(50);
  one.Add(42.5);
  EXPECT_FALSE(one.StandardDeviation());
}

TEST(ReportStatistics, StudentTQuantile) {
  // One and two degrees of freedom in closed form: tan(0.475 π) and 0.95 / sqrt(2 × 0.975 × 0.025).
  EXPECT_NEAR(StudentTQuantile(0.025, 1), std::tan(0.475 * std::numbers::pi), 1e-9);
  EXPECT_NEAR(StudentTQuantile(0.025, 2), 0.95 / std::sqrt(0.04875), 1e-9);
  const struct {
    double Degrees, T;
  } cases[] = {{4, 2.7764451051977987}, {8, 2.3060041350333704}, {29, 2.045229642132703}, {1000, 1.9623390808264074}};
  for (const auto& c : cases) EXPECT_NEAR(StudentTQuantile(0.025, c.Degrees), c.T, 1e-9) << c.Degrees;
}

// scipy's t.ppf is good to some 1e-10 (against the closed forms above), so
// its intervals to some 1e-8 on these spreads.
TEST(ReportStatistics, MeanIntervalByStudentsT) {
  const TValueCounts v = Counts({100, 25, 0, 100, 62.5, 25, 50, 100, 75});
  const auto ci = MeanInterval(v.Count(), v.Mean(), v.StandardDeviation());
  ASSERT_TRUE(ci);
  EXPECT_NEAR(ci->Low, 30.986274462138073, 1e-8);
  EXPECT_NEAR(ci->High, 88.45816998230637, 1e-8);

  TMoments t(50);
  for (double value : {42.5, 55.25, 61.0, 47.75, 50.5}) t.Add(value);
  const auto tci = MeanInterval(t.Count(), t.Mean(), t.StandardDeviation());
  ASSERT_TRUE(tci);
  EXPECT_NEAR(tci->Low, 42.6129789039528, 1e-8);
  EXPECT_NEAR(tci->High, 60.1870210960472, 1e-8);
}

TEST(ReportStatistics, CronbachsAlpha) {
  // By hand, and numpy agrees. Three items in hundredths: variances 25,000,
  // 17,000 and 25,000 against 177,000 for the sums, so
  // α = 3/2 × (1 - 67,000 / 177,000) = 55/59.
  const int rows[][3] = {{100, 200, 100}, {300, 300, 200}, {200, 200, 300}, {500, 400, 400}, {400, 500, 500}};
  TAlpha alpha(3);
  EXPECT_FALSE(alpha.Value());
  alpha.Add(rows[0]);
  EXPECT_FALSE(alpha.Value());  // one respondent: no variance
  for (std::size_t k = 1; k < std::size(rows); ++k) alpha.Add(rows[k]);
  EXPECT_EQ(alpha.Count(), 5);
  ASSERT_TRUE(alpha.Value());
  EXPECT_NEAR(*alpha.Value(), 55.0 / 59.0, 1e-12);

  // Two items: variances 11/12 each, the sums' (3, 3, 6, 2) 3, so α = 2 × (1 - 22/36) = 7/9.
  const int pairs[][2] = {{1, 2}, {2, 1}, {3, 3}, {1, 1}};
  TAlpha two(2);
  for (const auto& pair : pairs) two.Add(pair);
  ASSERT_TRUE(two.Value());
  EXPECT_NEAR(*two.Value(), 7.0 / 9.0, 1e-12);
}

TEST(ReportStatistics, AlphaWithoutSpreadInTheSums) {
  // Every respondent's items sum to the same: no total variance, no α.
  const int rows[][2] = {{1, 3}, {2, 2}, {3, 1}};
  TAlpha alpha(2);
  for (const auto& row : rows) alpha.Add(row);
  EXPECT_FALSE(alpha.Value());
}

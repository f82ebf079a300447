// Rounding for print: half away from zero on the exact value, ties included.
#include <gtest/gtest.h>

#include "scoring/rounding.h"

// Each expected value is N/D scaled by ten to the Decimals and then rounded. For example, 100/3 at
// 2 decimals is 3333.33…, giving 3333; 25/2 at 0 is the tie 12.5, giving 13; and -25/2 gives -13.
TEST(Rounding, ExactScores) {
  const struct {
    TScore Score;
    int Decimals;
    std::int64_t Scaled;
  } cases[] = {
      {{100, 3}, 2, 3333},      {{200, 3}, 2, 6667},         {{25, 2}, 0, 13},
      {{125, 2}, 0, 63},        {{1, 8}, 2, 13},             {{185, 3}, 10, 616666666667},
      {{0, 1}, 3, 0},           {{100, 1}, 10, 1000000000000}, {{-25, 2}, 0, -13},
      {{-1, 3}, 1, -3},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ScaledRounded(c.Score, c.Decimals), c.Scaled) << c.Score.N << "/" << c.Score.D << " to " << c.Decimals;
}

// The case names show each term adding ten times p/q to 50. So 1/8'000'000'000 is 50.00000000125,
// a tie at 10 decimals that gives …013, while a denominator one larger falls just short of the tie
// and gives …012.
TEST(Rounding, NormBasedSumsExactlyAtAHalf) {
  const auto sum = [](std::vector<std::pair<std::int64_t, std::int64_t>> terms) {
    TNormBased s;
    for (auto [p, q] : terms) {
      s.P[s.Terms] = p;
      // Terms goes up only after Q is written, so P and Q share each index; Approximate keeps the
      // binary sum beside the exact fractions.
      s.Q[s.Terms++] = q;
      s.Approximate += static_cast<double>(p) / static_cast<double>(q);
    }
    return s;
  };
  const struct {
    const char* Name;
    TNormBased Score;
    int Decimals;
    std::int64_t Scaled;
  } cases[] = {
      {"52.5", sum({{1, 4}}), 0, 53},
      {"47.5", sum({{-1, 4}}), 0, 48},
      {"-2.5", sum({{-21, 4}}), 0, -3},
      {"53.33", sum({{1, 3}}), 2, 5333},
      {"52.5 in two terms", sum({{1, 8}, {1, 8}}), 0, 53},
      // 1/120 + 1/60 is 1/40 exactly, which no binary sum holds.
      {"50.25", sum({{1, 120}, {1, 60}}), 1, 503},
      {"49.75", sum({{-1, 120}, {-1, 60}}), 1, 498},
      {"50.00000000125", sum({{1, 8'000'000'000}}), 10, 500000000013},
      {"50.0000000012", sum({{1, 8'000'000'001}}), 10, 500000000012},
  };
  for (const auto& c : cases) EXPECT_EQ(ScaledRounded(c.Score, c.Decimals), c.Scaled) << c.Name;
}

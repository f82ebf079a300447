/*
 * Runs Welch's test and the Kruskal-Wallis test across groups given as counts of each value. Taken
 * first sorts the groups: the empty-value group, and any group the test's own rule rejects, go
 * into LeftOut with their place, and the rest are kept. Fewer than two kept groups means no
 * result. Each test returns early unless its result is still Given, so statistics and degrees of
 * freedom are only worked out from at least two groups.
 */
#include "report/group_tests.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "report/f_and_chi_squared.h"
#include "report/student_t.h"

namespace {

struct TTaken {
  std::vector<const TValueCounts*> Groups;
  TGroupTest Test;
};

// The groups a test takes, the others named with their reason.
template <typename Reason>
TTaken Taken(const std::vector<TTestedGroup>& groups, Reason reason) {
  TTaken taken;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    // The empty-value reason takes precedence over the test's own reason.
    const auto why = groups[g].EmptyValue ? std::optional(TLeftOut::EmptyValue) : reason(*groups[g].Values);
    if (why)
      taken.Test.LeftOut.emplace_back(g, *why);
    else
      taken.Groups.push_back(groups[g].Values);
  }
  if (taken.Groups.size() < 2) taken.Test.NotGiven = TNotGiven::FewerThanTwoGroups;
  return taken;
}

}  // namespace

TGroupTest WelchTest(const std::vector<TTestedGroup>& groups) {
  // Kept groups have n >= 2 and a nonzero SD, so no variance, n or n - 1 below divides by zero.
  TTaken taken = Taken(groups, [](const TValueCounts& v) -> std::optional<TLeftOut> {
    if (v.Count() < 2) return TLeftOut::FewerThanTwo;
    if (*v.StandardDeviation() == 0) return TLeftOut::NoSpread;
    return std::nullopt;
  });
  TGroupTest& test = taken.Test;
  if (test.NotGiven != TNotGiven::Given) return test;
  const auto& g = taken.Groups;
  const auto n = [](const TValueCounts* v) { return static_cast<double>(v->Count()); };
  const auto variance = [](const TValueCounts* v) { return *v->StandardDeviation() * *v->StandardDeviation(); };
  // Two groups give Welch's t with Welch-Satterthwaite degrees of freedom. Variances 4 and 9, each
  // on n = 10, give a = 0.4, b = 0.9 and df = 1.69 / (0.16/9 + 0.81/9) ≈ 15.7.
  if (g.size() == 2) {
    const double a = variance(g[0]) / n(g[0]), b = variance(g[1]) / n(g[1]);
    test.T = true;
    test.Statistic = (g[0]->Mean() - g[1]->Mean()) / std::sqrt(a + b);
    test.First = (a + b) * (a + b) / (a * a / (n(g[0]) - 1) + b * b / (n(g[1]) - 1));
    test.P = StudentTTwoSidedP(test.Statistic, test.First);
    return test;
  }
  const double k = static_cast<double>(g.size());
  double weights = 0, weightedMeans = 0;
  for (const TValueCounts* v : g) {
    weights += n(v) / variance(v);
    weightedMeans += n(v) / variance(v) * v->Mean();
  }
  const double grand = weightedMeans / weights;
  double between = 0, lambda = 0;
  for (const TValueCounts* v : g) {
    const double w = n(v) / variance(v);
    between += w * (v->Mean() - grand) * (v->Mean() - grand);
    lambda += (1 - w / weights) * (1 - w / weights) / (n(v) - 1);
  }
  test.Statistic = between / (k - 1) / (1 + 2 * (k - 2) * lambda / (k * k - 1));
  test.First = k - 1;
  test.Second = (k * k - 1) / (3 * lambda);
  test.P = FUpperTail(test.Statistic, test.First, test.Second);
  return test;
}

TGroupTest KruskalWallisTest(const std::vector<TTestedGroup>& groups) {
  TTaken taken = Taken(
      groups, [](const TValueCounts& v) { return v.Count() == 0 ? std::optional(TLeftOut::NoValues) : std::nullopt; });
  TGroupTest& test = taken.Test;
  if (test.NotGiven != TNotGiven::Given) return test;
  // Each value's mid-rank over the groups pooled.
  std::map<double, std::int64_t> pooled;
  for (const TValueCounts* v : taken.Groups)
    for (const auto& [value, count] : v->Sorted()) pooled[value] += count;
  // Mid-ranks are assigned in value order. Pooled counts {1: 2, 3: 1} give value 1 the rank 0 +
  // 3/2 = 1.5 and value 3 the rank 2 + 1 = 3, while ties gains 2³ - 2 = 6.
  std::map<double, double> midRank;
  double below = 0, ties = 0;
  for (const auto& [value, count] : pooled) {
    const auto t = static_cast<double>(count);
    midRank[value] = below + (t + 1) / 2;
    below += t;
    ties += t * t * t - t;
  }
  const double total = below;
  // Only a single distinct value makes the tie sum equal N³ - N, which would zero the divisor of
  // the tie correction.
  if (ties == total * total * total - total) {
    test.NotGiven = TNotGiven::AllTied;
    return test;
  }
  double ranks = 0;
  for (const TValueCounts* v : taken.Groups) {
    double sum = 0;
    for (const auto& [value, count] : v->Sorted()) sum += static_cast<double>(count) * midRank[value];
    ranks += sum * sum / static_cast<double>(v->Count());
  }
  const double h = 12 / (total * (total + 1)) * ranks - 3 * (total + 1);
  test.Statistic = h / (1 - ties / (total * total * total - total));
  test.First = static_cast<double>(taken.Groups.size()) - 1;
  test.P = ChiSquaredUpperTail(test.Statistic, test.First);
  return test;
}

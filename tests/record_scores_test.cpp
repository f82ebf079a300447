// Scoring one record with answers missing: each rule's cases, the summaries
// worked out by hand, and the complete records against the independent scorer.
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "scoring/items.h"
#include "scoring/norm_based.h"
#include "scoring/record_scores.h"
#include "scoring/rounding.h"
#include "tests/independent_scorer.h"

namespace {

using TAnswers = std::vector<std::pair<int, int>>;  // item, code

// Builds a record with only the listed items set; every other item keeps the value-initialised
// code of a fresh TResponses, which these tests treat as unanswered. If an item is listed twice,
// the later pair wins.
TResponses Record(const TAnswers& answers) {
  TResponses r{};
  for (auto [item, code] : answers) ItemCode(r, item) = static_cast<Code>(code);
  return r;
}

// Best answers everywhere, items 1 to 36.
const std::vector<int> BestCodes = {1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2,
                                    2, 1, 1, 1, 1, 6, 6, 1, 1, 6, 6, 1, 6, 5, 5, 1, 5, 1};
// The window's worked example.
const std::vector<int> ExampleCodes = {2, 5, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 1, 2,
                                       2, 2, 4, 1, 3, 5, 6, 2, 3, 5, 4, 3, 4, 3, 4, 2, 4, 2};

// Reads codes[item - 1] for items 1 to ItemCount, so the vector must hold at least ItemCount
// codes; both BestCodes and ExampleCodes hold 36.
TResponses Complete(const std::vector<int>& codes) {
  TResponses r{};
  for (int item = 1; item <= ItemCount; ++item) ItemCode(r, item) = static_cast<Code>(codes[item - 1]);
  return r;
}

// The score as a decimal, for messages.
std::string Text(const std::optional<TScore>& score) {
  // Gives the score as the fraction N/D, or "empty" when the scale has no score.
  return score ? std::to_string(score->N) + "/" + std::to_string(score->D) : "empty";
}

// A Denominator of 0 means the scale must come out empty. Otherwise Numerator/Denominator is
// compared as a fraction, so any equal form of the score passes.
struct TRuleCase {
  const char* Name;
  TAnswers Answers;
  ScaleIndex Scale;
  int Numerator, Denominator;  // 0/0: left empty
};

// Each rule appears just above and just below its threshold. For example, PF with 5 of 10 items
// answered is scored, and with 4 of 10 it is empty. MH expects 280/3, that is 93⅓.
const TRuleCase RuleCases[] = {
    // At least half of the items, the missing ones taking the mean of the rest.
    {"PF 5 of 10", {{3, 3}, {4, 3}, {5, 3}, {6, 2}, {7, 1}}, PF, 70, 1},
    {"PF 4 of 10", {{3, 3}, {4, 3}, {5, 3}, {6, 2}}, PF, 0, 0},
    {"RP 2 of 4", {{13, 2}, {16, 1}}, RP, 50, 1},
    {"RP 1 of 4", {{14, 2}}, RP, 0, 0},
    {"RE 2 of 3", {{17, 1}, {19, 2}}, RE, 50, 1},
    {"RE 1 of 3", {{18, 2}}, RE, 0, 0},
    {"VT 2 of 4, one reversed", {{23, 2}, {29, 4}}, VT, 70, 1},
    {"VT 1 of 4", {{31, 6}}, VT, 0, 0},
    {"MH 3 of 5, one reversed", {{24, 6}, {26, 1}, {28, 5}}, MH, 280, 3},
    {"MH 2 of 5", {{25, 6}, {30, 1}}, MH, 0, 0},
    {"SF1 alone, reversed", {{20, 2}}, SF, 75, 1},
    {"SF2 alone", {{32, 3}}, SF, 50, 1},
    {"SF none", {}, SF, 0, 0},
    // GH1's recode (4.4) is what the mean takes in.
    {"GH 3 of 5 with GH1", {{1, 2}, {33, 3}, {34, 3}}, GH, 185, 3},
    {"GH 3 of 5 without GH1", {{33, 3}, {34, 3}, {36, 1}}, GH, 200, 3},
    {"GH 2 of 5", {{1, 1}, {35, 5}}, GH, 0, 0},
    // Pain: both items, one standing for both, BP2 alone on its own recode.
    {"BP both", {{21, 2}, {22, 1}}, BP, 84, 1},
    {"BP both, no pain", {{21, 1}, {22, 1}}, BP, 100, 1},
    {"BP1 alone", {{21, 2}}, BP, 88, 1},
    {"BP1 alone, the worst", {{21, 6}}, BP, 0, 1},
    {"BP2 alone, not at all", {{22, 1}}, BP, 100, 1},
    {"BP2 alone, a little", {{22, 2}}, BP, 75, 1},
    {"BP2 alone, moderately", {{22, 3}}, BP, 50, 1},
    {"BP2 alone, quite a bit", {{22, 4}}, BP, 25, 1},
    {"BP2 alone, extremely", {{22, 5}}, BP, 0, 1},
    {"BP none", {{2, 3}}, BP, 0, 0},
};

}  // namespace

TEST(RecordScores, EachRuleAtItsBoundary) {
  for (const TRuleCase& c : RuleCases) {
    SCOPED_TRACE(c.Name);
    // ScoreRecord returns one optional score per scale, indexed by ScaleIndex.
    const std::optional<TScore> score = ScoreRecord(Record(c.Answers))[c.Scale];
    if (c.Denominator == 0) {
      EXPECT_FALSE(score) << Text(score);
      continue;
    }
    ASSERT_TRUE(score);
    // Compares the fractions by cross-multiplying in 64 bits, so 280/3 equals 560/6 and the
    // products cannot overflow int.
    EXPECT_EQ(std::int64_t{score->N} * c.Denominator, std::int64_t{c.Numerator} * score->D) << Text(score);
  }
}

// An empty record counts 35 missing items, not 36, so one item is never counted. Answering item 2
// still leaves 35, and answering items 1 and 36 leaves 33, which shows item 2 is the uncounted
// one.
TEST(RecordScores, ItemsMissingCountsTheScoredItemsOnly) {
  const struct {
    TAnswers Answers;
    int Missing;
  } cases[] = {{{}, 35}, {{{2, 3}}, 35}, {{{1, 1}, {36, 1}}, 33}};
  for (const auto& c : cases) EXPECT_EQ(ItemsMissing(Record(c.Answers)), c.Missing);
  EXPECT_EQ(ItemsMissing(Complete(BestCodes)), 0);
}

TEST(RecordScores, CompleteRecordsMatchTheIndependentScorer) {
  // A fixed seed makes the 200,000 records the same on every run, so a failing record number can
  // be reproduced.
  std::mt19937 random(36);
  // The window scores the same figures in GH, PF, RP, RE, SF, BP, VT, MH order.
  const ScaleIndex independentOrder[] = {GH, PF, RP, RE, SF, BP, VT, MH};
  for (int n = 0; n < 200000; ++n) {
    TResponses r{};
    for (int item = 1; item <= ItemCount; ++item)
      ItemCode(r, item) = static_cast<Code>(std::uniform_int_distribution<int>(1, LastCode(item))(random));
    const TScaleScores scores = ScoreRecord(r);
    const auto exact = ScoreIndependently(r);
    for (int k = 0; k < ScaleCount; ++k) {
      const std::optional<TScore>& score = scores[independentOrder[k]];
      ASSERT_TRUE(score);
      ASSERT_EQ(score->N * exact[k].Denominator, exact[k].Numerator * score->D)
          << "scale " << k << " of record " << n << ": " << Text(score);
    }
  }
}

namespace {

// Figures worked out by hand in exact fractions, to 10 decimals.
struct TSummaryCase {
  const char* Name;
  TResponses Record;
  // Both summaries are stored times 10^10 and compared with ScaledRounded(..., 10).
  std::int64_t Pcs, Mcs;  // × 10^10
};

}  // namespace

TEST(RecordScores, SummariesMatchTheFiguresWorkedOutByHand) {
  std::vector<int> worst(ItemCount);
  for (int item = 1; item <= ItemCount; ++item) {
    const int best = BestCodes[item - 1];
    // The worst answer is the last code where the best is 1, and 1 otherwise; TransitionItem is
    // fixed at 3. For example, item 1 (best 1) gets LastCode(1), and item 2 (best 3) gets 1.
    worst[item - 1] = item == TransitionItem ? 3 : best == 1 ? LastCode(item) : 1;
  }
  // Scales at 70, 50, 75, 61⅔, 70, 75, 50, 93⅓, each half answered.
  const TAnswers half = {{3, 3}, {4, 3}, {5, 3}, {6, 2}, {7, 1}, {13, 2}, {16, 1}, {17, 1}, {19, 2},
                         {23, 2}, {29, 4}, {24, 6}, {26, 1}, {28, 5}, {20, 2}, {1, 2}, {33, 3},
                         {34, 3}, {22, 2}};
  const TSummaryCase cases[] = {
      {"best", Complete(BestCodes), 578724398213, 621365563706},
      {"worst", Complete(worst), 201360242084, 173372735040},
      {"worked example", Complete(ExampleCodes), 528078504688, 456388266725},
      {"half answered", Record(half), 424035360569, 535500982465},
  };
  for (const TSummaryCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TZScores z = ZScores(ScoreRecord(c.Record));
    // Both summaries must exist before they are dereferenced below.
    ASSERT_TRUE(PhysicalSummary(z) && MentalSummary(z));
    EXPECT_EQ(ScaledRounded(*PhysicalSummary(z), 10), c.Pcs);
    EXPECT_EQ(ScaledRounded(*MentalSummary(z), 10), c.Mcs);
  }
}

TEST(RecordScores, SummariesNeedEveryScale) {
  TResponses r = Complete(BestCodes);
  // Clearing items 20 and 32, the only two SF items, empties SF, as the "SF none" case shows.
  ItemCode(r, 20) = 0;
  ItemCode(r, 32) = 0;  // SF empty
  const TScaleScores scores = ScoreRecord(r);
  EXPECT_FALSE(scores[SF]);
  // One empty scale leaves both summaries empty.
  EXPECT_FALSE(PhysicalSummary(ZScores(scores)));
  EXPECT_FALSE(MentalSummary(ZScores(scores)));
}

TEST(RecordScores, TScoresOfTheBestAnswers) {
  // 50 + 10 × (100 - mean) / SD, by hand.
  const std::int64_t expected[] = {567595665410, 555628513410, 604029281640, 637765671574,
                                   686615008946, 573302476446, 556636187721, 639673737737};
  // expected[] follows ScaleIndex order, since scale runs from 0 to ScaleCount - 1.
  const TZScores z = ZScores(ScoreRecord(Complete(BestCodes)));
  for (int scale = 0; scale < ScaleCount; ++scale)
    EXPECT_EQ(ScaledRounded(NormTScore(*z[scale]), 10), expected[scale]) << scale;
}

// The SF-12's summaries and the RAND-36 scoring of the same answers:
// hand-worked respondents, and generated ones against a computation written
// here again from the published tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "scoring/items.h"
#include "scoring/rand36_scales.h"
#include "scoring/record_scores.h"
#include "scoring/sf12_summaries.h"

namespace {

// Starts from a value-initialised record and sets every item from `codes[item - 1]`, so `codes`
// needs at least ItemCount entries. A 0 leaves the item unanswered, which the missing-item checks
// below rely on.
TResponses Record(const std::vector<int>& codes) {
  TResponses r{};
  for (int item = 1; item <= ItemCount; ++item) ItemCode(r, item) = static_cast<Code>(codes[item - 1]);
  return r;
}

// Scores every RAND-36 scale at its top. Its SF-12 items read {1, 3, 3, 2, 2, 2, 2, 1, 1, 1, 6,
// 5}, the "best answers" case, and in Indicators each of those codes maps to "".
const std::vector<int> BestCodes = {1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2,
                                    2, 1, 1, 1, 1, 6, 6, 1, 1, 6, 6, 1, 6, 5, 5, 1, 5, 1};

// `codes` with the SF-12's items 1, 4, 6, 14, 15, 18, 19, 22, 26, 27, 28, 32 answered `twelve`.
std::vector<int> WithTwelve(std::vector<int> codes, const std::vector<int>& twelve) {
  // The k-th entry of `twelve` goes to item Sf12Items[k], so `twelve` must be as long as
  // Sf12Items. `codes` is taken by value, so the caller's vector is left as it was.
  for (std::size_t k = 0; k < Sf12Items.size(); ++k) codes[static_cast<std::size_t>(Sf12Items[k] - 1)] = twelve[k];
  return codes;
}

// In hundred-thousandths.
std::int64_t Exact(const TScore& score) { return std::int64_t{score.N} * 100000 / score.D; }

// The weights as published, name by name, and which answer sets each indicator.
std::int64_t Units(const std::string& decimal) {
  // Drops the point and reads the rest as an integer, so a weight written with five decimals
  // becomes hundred-thousandths, the unit Exact returns: "-7.23216" becomes -723216. Every string
  // in the table has exactly five decimals.
  std::string digits;
  for (char c : decimal)
    if (c != '.') digits += c;
  // The sign and leading zeros come through: "0.03482" gives "003482", which is 3482.
  return std::stoll(digits);
}
// The first string of each pair is added to the physical summary and the second to the mental one,
// as the generated test does.
const std::map<std::string, std::pair<std::string, std::string>> PublishedWeights = {
    {"pf02_1", {"-7.23216", "3.93115"}},   {"pf02_2", {"-3.45555", "1.86840"}},  {"pf04_1", {"-6.24397", "2.68282"}},
    {"pf04_2", {"-2.73557", "1.43103"}},   {"rp2_1", {"-4.61617", "1.44060"}},   {"rp3_1", {"-5.51747", "1.66968"}},
    {"bp2_1", {"-11.25544", "1.48619"}},   {"bp2_2", {"-8.38063", "1.76691"}},   {"bp2_3", {"-6.50522", "1.49384"}},
    {"bp2_4", {"-3.80130", "0.90384"}},    {"gh1_1", {"-8.37399", "-1.71175"}},  {"gh1_2", {"-5.56461", "-0.16891"}},
    {"gh1_3", {"-3.02396", "0.03482"}},    {"gh1_4", {"-1.31872", "-0.06064"}},  {"vt2_1", {"-2.44706", "-6.02409"}},
    {"vt2_2", {"-2.02168", "-4.88962"}},   {"vt2_3", {"-1.61850", "-3.29805"}},  {"vt2_4", {"-1.14387", "-1.65178"}},
    {"vt2_5", {"-0.42251", "-0.92057"}},   {"sf2_1", {"-0.33682", "-6.29724"}},  {"sf2_2", {"-0.94342", "-8.26066"}},
    {"sf2_3", {"-0.18043", "-5.63286"}},   {"sf2_4", {"0.11038", "-3.13896"}},   {"re2_1", {"3.04365", "-6.82672"}},
    {"re3_1", {"2.32091", "-5.69921"}},    {"mh3_1", {"3.46638", "-10.19085"}}, {"mh3_2", {"2.90426", "-7.92717"}},
    {"mh3_3", {"2.37241", "-6.31121"}},    {"mh3_4", {"1.36689", "-4.09842"}},  {"mh3_5", {"0.66514", "-1.94949"}},
    {"mh4_1", {"4.61446", "-16.15395"}},  {"mh4_2", {"3.41593", "-10.77911"}}, {"mh4_3", {"2.34247", "-8.09914"}},
    {"mh4_4", {"1.28044", "-4.59055"}},    {"mh4_5", {"0.41188", "-1.95934"}},
};
// SF-36 item, then the indicator each answer code sets ("" for none).
const std::vector<std::pair<int, std::vector<std::string>>> Indicators = {
    {1, {"", "", "gh1_4", "gh1_3", "gh1_2", "gh1_1"}},
    {4, {"", "pf02_1", "pf02_2", ""}},
    {6, {"", "pf04_1", "pf04_2", ""}},
    {14, {"", "rp2_1", ""}},
    {15, {"", "rp3_1", ""}},
    {18, {"", "re2_1", ""}},
    {19, {"", "re3_1", ""}},
    {22, {"", "", "bp2_4", "bp2_3", "bp2_2", "bp2_1"}},
    {26, {"", "", "mh3_5", "mh3_4", "mh3_3", "mh3_2", "mh3_1"}},
    {27, {"", "", "vt2_5", "vt2_4", "vt2_3", "vt2_2", "vt2_1"}},
    {28, {"", "mh4_1", "mh4_2", "mh4_3", "mh4_4", "mh4_5", ""}},
    {32, {"", "sf2_1", "sf2_2", "sf2_3", "sf2_4", ""}},
};

}  // namespace

TEST(Sf12, HandWorkedRespondents) {
  const struct {
    const char* Name;
    std::vector<int> Twelve;
    std::int64_t Pcs12, Mcs12;
  } cases[] = {
      {"best answers", {1, 3, 3, 2, 2, 2, 2, 1, 1, 1, 6, 5}, 5657706, 6075781},
      // Each one sets each item's first indicator; with the next four, every indicator is set once.
      {"worst answers", {5, 1, 1, 1, 1, 1, 1, 5, 6, 6, 1, 1}, 2399938, 1906444},
      {"second indicators", {4, 2, 2, 2, 2, 2, 2, 4, 5, 5, 2, 2}, 3979579, 3379868},
      {"third indicators", {3, 3, 3, 2, 2, 2, 2, 3, 4, 4, 3, 3}, 4996383, 3894521},
      {"fourth indicators", {2, 3, 3, 2, 2, 2, 2, 2, 3, 3, 4, 4}, 5307088, 4812130},
      {"fifth indicators", {1, 3, 3, 2, 2, 2, 2, 1, 2, 2, 5, 5}, 5723157, 5592841},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Writing over BestCodes keeps the other 24 items answered, so only the twelve vary between
    // cases.
    const auto summaries = Sf12Summaries(Record(WithTwelve(BestCodes, c.Twelve)));
    ASSERT_TRUE(summaries);
    EXPECT_EQ(Exact(summaries->Pcs12), c.Pcs12);
    EXPECT_EQ(Exact(summaries->Mcs12), c.Mcs12);
  }
  // Any of the 12 missing leaves both empty; the other 24 items do not count.
  for (int item : Sf12Items) {
    std::vector<int> codes = BestCodes;
    codes[static_cast<std::size_t>(item - 1)] = 0;
    // Clearing any single one of the twelve items must leave no summaries at all.
    EXPECT_FALSE(Sf12Summaries(Record(codes))) << item;
  }
  // All 24 other items are 0 and only the twelve are answered, yet both summaries must still be
  // given.
  std::vector<int> others(ItemCount, 0);
  EXPECT_TRUE(Sf12Summaries(Record(WithTwelve(others, {1, 3, 3, 2, 2, 2, 2, 1, 1, 1, 6, 5}))));
}

// Uses 20000 seeded respondents, the same on every run. Their expected summaries are rebuilt from
// Indicators and PublishedWeights in integer hundred-thousandths, so the comparison is exact with
// no tolerance.
TEST(Sf12, GeneratedRespondentsAgainstThePublishedTables) {
  std::mt19937 random(20261217);
  for (int respondent = 0; respondent < 20000; ++respondent) {
    std::vector<int> codes(ItemCount);
    for (int item = 1; item <= ItemCount; ++item)
      codes[static_cast<std::size_t>(item - 1)] = std::uniform_int_distribution<int>(1, LastCode(item))(random);
    std::int64_t physical = Units("56.57706"), mental = Units("60.75781");
    for (const auto& [item, byCode] : Indicators) {
      // The list is indexed by the code itself, with slot 0 standing for code 0. Each list
      // therefore needs an entry for every code up to its item's last code.
      const std::string& indicator = byCode[static_cast<std::size_t>(codes[static_cast<std::size_t>(item - 1)])];
      if (indicator.empty()) continue;
      physical += Units(PublishedWeights.at(indicator).first);
      mental += Units(PublishedWeights.at(indicator).second);
    }
    const auto summaries = Sf12Summaries(Record(codes));
    ASSERT_TRUE(summaries);
    // ASSERT stops at the first mismatch and names the respondent, so that case can be reproduced
    // from the seed.
    ASSERT_EQ(Exact(summaries->Pcs12), physical) << respondent;
    ASSERT_EQ(Exact(summaries->Mcs12), mental) << respondent;
  }
}

TEST(Rand36, HandWorkedRespondents) {
  // Each scale is shown as its unreduced N/D, or "-" where it is empty. D counts the answered
  // items: "1000/10" is ten items averaging 100.
  const auto score = [](const std::vector<int>& codes) {
    const TRand36Scores scores = ScoreRand36(Record(codes));
    std::vector<std::string> shown;
    for (const auto& s : scores) shown.push_back(s ? std::to_string(s->N) + "/" + std::to_string(s->D) : "-");
    return shown;
  };
  using V = std::vector<std::string>;
  // PF RP RE EF EWB SF pain GH HC
  EXPECT_EQ(score(BestCodes), (V{"1000/10", "400/4", "300/3", "400/4", "500/5", "200/2", "200/2", "500/5", "50/1"}));
  // The window's worked example: where RAND and the standard scoring part,
  // pain is 70 (standard 61) and general health 75 (standard 77).
  const std::vector<int> example = {2, 5, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 1, 2,
                                    2, 2, 4, 1, 3, 5, 6, 2, 3, 5, 4, 3, 4, 3, 4, 2, 4, 2};
  // Here pain is 140/2 = 70 and general health is 375/5 = 75.
  EXPECT_EQ(score(example), (V{"950/10", "400/4", "200/3", "240/4", "400/5", "125/2", "140/2", "375/5", "0/1"}));
  // The standard scoring of the same answers gives pain 61. N * 100 / D truncates to hundredths,
  // giving 6100.
  EXPECT_EQ(ScoreRecord(Record(example))[BP]->N * 100 / ScoreRecord(Record(example))[BP]->D, 6100);
  // Missing items: the mean of those answered, however few; none answered, empty.
  std::vector<int> gaps = example;
  // After these 19 items are cleared, physical functioning and pain each keep one answered item at
  // 100 (100/1), and general health keeps one at 75 (75/1). The RP and HC scales have none left,
  // so they are empty.
  for (int item : {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 21, 33, 34, 35, 36, 2})
    gaps[static_cast<std::size_t>(item - 1)] = 0;
  EXPECT_EQ(score(gaps), (V{"100/1", "-", "200/3", "240/4", "400/5", "125/2", "100/1", "75/1", "-"}));
  // Each recode at its ends: the first and the last answer of every item.
  const struct {
    // First and Last are the recoded values of code 1 and of LastCode(Item). A pair of 100 then 0
    // marks an item that is scored in reverse.
    int Item, First, Last;
  } ends[] = {{1, 100, 0},  {2, 100, 0},  {3, 0, 100},  {12, 0, 100}, {13, 0, 100}, {19, 0, 100},
              {20, 100, 0}, {21, 100, 0}, {22, 100, 0}, {23, 100, 0}, {24, 0, 100}, {26, 100, 0},
              {29, 0, 100}, {30, 100, 0}, {31, 0, 100}, {32, 0, 100}, {33, 0, 100}, {34, 100, 0},
              {35, 0, 100}, {36, 100, 0}};
  for (const auto& e : ends) {
    EXPECT_EQ(Rand36Recoded(e.Item, 1), e.First) << e.Item;
    EXPECT_EQ(Rand36Recoded(e.Item, LastCode(e.Item)), e.Last) << e.Item;
  }
}

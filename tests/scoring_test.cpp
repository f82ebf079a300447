// Scale scoring: the worked cases, then every combination of each scale's items.
#include <gtest/gtest.h>

#include <functional>
#include <numeric>

#include "questionnaire/responses.h"
#include "scoring/scores.h"

namespace {

// Best answers everywhere: every scale at 100.
TResponses Best() {
  TResponses r{};
  r.Answer1 = 1;
  r.Answer2 = 3;
  for (auto& c : r.Answers3.Items) c = 3;
  for (auto& c : r.Answers4.Items) c = 2;
  for (auto& c : r.Answers5.Items) c = 2;
  r.Answer6 = 1;
  r.Answer7 = 1;
  r.Answer8 = 1;
  r.Answers9.Items = {1, 6, 6, 1, 1, 6, 6, 1, 6};
  r.Answer10 = 5;
  r.Answers11.Items = {5, 1, 5, 1};
  return r;
}

// Each code at the other end of its list.
TResponses Worst() {
  TResponses r{};
  r.Answer1 = 5;
  r.Answer2 = 3;
  for (auto& c : r.Answers3.Items) c = 1;
  for (auto& c : r.Answers4.Items) c = 1;
  for (auto& c : r.Answers5.Items) c = 1;
  r.Answer6 = 5;
  r.Answer7 = 6;
  r.Answer8 = 5;
  r.Answers9.Items = {6, 1, 1, 6, 6, 1, 1, 6, 1};
  r.Answer10 = 1;
  r.Answers11.Items = {1, 5, 1, 5};
  return r;
}

std::array<int, 8> Figures() {
  return {Scores.GH.DisplayFigure(), Scores.PF.DisplayFigure(), Scores.RP.DisplayFigure(),
          Scores.RE.DisplayFigure(), Scores.SF.DisplayFigure(), Scores.BP.DisplayFigure(),
          Scores.VT.DisplayFigure(), Scores.MH.DisplayFigure()};
}

std::array<double, 8> Values() {
  return {Scores.GH.Value(), Scores.PF.Value(), Scores.RP.Value(), Scores.RE.Value(),
          Scores.SF.Value(), Scores.BP.Value(), Scores.VT.Value(), Scores.MH.Value()};
}

struct Case {
  const char* Name;
  std::function<void(TResponses&)> Change;  // applied to the best answers
  TScore TScores::* Scale;
  double Score;
  int Figure;
};

const Case Cases[] = {
    {"GH example", [](TResponses& r) { r.Answer1 = 2; r.Answers11.Items = {3, 3, 3, 3}; },
     &TScores::GH, 57, 57},
    {"RE sum 4", [](TResponses& r) { r.Answers5.Items = {1, 1, 2}; }, &TScores::RE, 100.0 / 3, 34},
    {"RE sum 5", [](TResponses& r) { r.Answers5.Items = {1, 2, 2}; }, &TScores::RE, 200.0 / 3, 67},
    {"SF 6=5 10=1", [](TResponses& r) { r.Answer6 = 5; r.Answer10 = 1; }, &TScores::SF, 0, 0},
    {"SF 6=4 10=1", [](TResponses& r) { r.Answer6 = 4; r.Answer10 = 1; }, &TScores::SF, 12.5, 13},
    {"SF 6=2 10=3", [](TResponses& r) { r.Answer6 = 2; r.Answer10 = 3; }, &TScores::SF, 62.5, 63},
    {"SF 6=3 10=2", [](TResponses& r) { r.Answer6 = 3; r.Answer10 = 2; }, &TScores::SF, 37.5, 38},
    {"SF 6=1 10=4", [](TResponses& r) { r.Answer6 = 1; r.Answer10 = 4; }, &TScores::SF, 87.5, 88},
    {"BP 1,1", [](TResponses& r) { r.Answer7 = 1; r.Answer8 = 1; }, &TScores::BP, 100, 100},
    {"BP 2,1", [](TResponses& r) { r.Answer7 = 2; r.Answer8 = 1; }, &TScores::BP, 84, 84},
    {"BP 4,1", [](TResponses& r) { r.Answer7 = 4; r.Answer8 = 1; }, &TScores::BP, 61, 61},
    {"BP 1,5", [](TResponses& r) { r.Answer7 = 1; r.Answer8 = 5; }, &TScores::BP, 50, 50},
    {"BP 6,5", [](TResponses& r) { r.Answer7 = 6; r.Answer8 = 5; }, &TScores::BP, 0, 0},
};

}  // namespace

TEST(Scoring, BestAndWorstAnswersGiveTheEnds) {
  Responses = Best();
  ScoreScales();
  for (double v : Values()) EXPECT_DOUBLE_EQ(v, 100);
  EXPECT_EQ(Figures(), (std::array<int, 8>{100, 100, 100, 100, 100, 100, 100, 100}));
  Responses = Worst();
  ScoreScales();
  for (double v : Values()) EXPECT_DOUBLE_EQ(v, 0);
  EXPECT_EQ(Figures(), (std::array<int, 8>{}));
}

TEST(Scoring, WorkedCases) {
  for (const Case& c : Cases) {
    SCOPED_TRACE(c.Name);
    Responses = Best();
    c.Change(Responses);
    ScoreScales();
    EXPECT_NEAR((Scores.*c.Scale).Value(), c.Score, 1e-9);
    EXPECT_EQ((Scores.*c.Scale).DisplayFigure(), c.Figure);
  }
}

TEST(Scoring, ExampleRespondent) {
  Responses = {2, 5, {{2, 3, 3, 3, 3, 3, 3, 3, 3, 3}}, {{2, 2, 2, 2}}, {{1, 2, 2}}, 2, 4, 1,
               {{3, 5, 6, 2, 3, 5, 4, 3, 4}}, 3, {{4, 2, 4, 2}}};
  ScoreScales();
  EXPECT_EQ(Figures(), (std::array<int, 8>{77, 95, 100, 67, 63, 61, 60, 80}));
}

TEST(Scoring, VitalityAndMentalHealthReadDisjointItems) {
  Responses = Best();
  ScoreScales();
  const auto base = Values();
  Responses.Answers9[2] = 3;  // nervous: mental health only
  ScoreScales();
  auto changed = Values();
  EXPECT_LT(changed[7], base[7]);
  changed[7] = base[7];
  EXPECT_EQ(changed, base);

  Responses = Best();
  Responses.Answers9[7] = 3;  // exhausted: vitality only
  ScoreScales();
  changed = Values();
  EXPECT_LT(changed[6], base[6]);
  changed[6] = base[6];
  EXPECT_EQ(changed, base);
}

TEST(Scoring, QuestionTwoChangesNothing) {
  for (TResponses start : {Best(), Worst()}) {
    Responses = start;
    Responses.Answer2 = 1;
    ScoreScales();
    const auto first = Values();
    for (Code code = 2; code <= 5; ++code) {
      Responses.Answer2 = code;
      ScoreScales();
      EXPECT_EQ(Values(), first);
    }
  }
}

namespace {

// Walks every combination of codes for `fields` (each 1..its maximum) and
// checks the scale against its formula worked out here as an exact fraction.
struct Field {
  Code* At;
  int Max;
};

void ForEveryCombination(std::vector<Field> fields, const std::function<void()>& check) {
  for (Field& f : fields) *f.At = 1;
  while (true) {
    check();
    std::size_t i = 0;
    while (i < fields.size() && *fields[i].At == fields[i].Max) *fields[i++].At = 1;
    if (i == fields.size()) return;
    ++*fields[i].At;
  }
}

// Exact score = num / den; its figure is the ceiling; steps as the scale allows.
void ExpectScore(const TScore& score, long num, long den, long step, long stepDen,
                 long& combinations) {
  ++combinations;
  ASSERT_GE(num, 0);
  ASSERT_LE(num, 100 * den);
  const long ceiling = (num + den - 1) / den;
  ASSERT_EQ(score.DisplayFigure(), ceiling) << num << "/" << den;
  ASSERT_NEAR(score.Value(), static_cast<double>(num) / den, 1e-9);
  ASSERT_EQ((num * stepDen) % (step * den), 0) << "score off its steps: " << num << "/" << den;
}

}  // namespace

TEST(Scoring, EveryCombinationOfEachScaleMatchesItsExactFraction) {
  Responses = Best();
  TResponses& r = Responses;
  long n = 0;

  std::vector<Field> pf;
  for (auto& c : r.Answers3.Items) pf.push_back({&c, 3});
  ForEveryCombination(pf, [&] {
    ScoreScales();
    const long raw = std::accumulate(r.Answers3.Items.begin(), r.Answers3.Items.end(), 0L);
    ExpectScore(Scores.PF, (raw - 10) * 100, 20, 5, 1, n);
  });
  EXPECT_EQ(n, 59049);

  n = 0;
  std::vector<Field> rp;
  for (auto& c : r.Answers4.Items) rp.push_back({&c, 2});
  ForEveryCombination(rp, [&] {
    ScoreScales();
    const long raw = std::accumulate(r.Answers4.Items.begin(), r.Answers4.Items.end(), 0L);
    ExpectScore(Scores.RP, (raw - 4) * 100, 4, 25, 1, n);
  });
  EXPECT_EQ(n, 16);

  n = 0;
  std::vector<Field> re;
  for (auto& c : r.Answers5.Items) re.push_back({&c, 2});
  ForEveryCombination(re, [&] {
    ScoreScales();
    const long raw = std::accumulate(r.Answers5.Items.begin(), r.Answers5.Items.end(), 0L);
    ExpectScore(Scores.RE, (raw - 3) * 100, 3, 100, 3, n);
  });
  EXPECT_EQ(n, 8);

  n = 0;
  ForEveryCombination({{&r.Answer6, 5}, {&r.Answer10, 5}}, [&] {
    ScoreScales();
    ExpectScore(Scores.SF, ((6 - r.Answer6) + r.Answer10 - 2) * 100, 8, 25, 2, n);
  });
  EXPECT_EQ(n, 25);

  // GH and BP in tenths, from the recodes as the scoring rules give them.
  const long gh1[] = {0, 50, 44, 34, 20, 10};
  n = 0;
  std::vector<Field> gh = {{&r.Answer1, 5}};
  for (auto& c : r.Answers11.Items) gh.push_back({&c, 5});
  ForEveryCombination(gh, [&] {
    ScoreScales();
    const auto& a = r.Answers11;
    const long tenths = gh1[r.Answer1] + 10 * (a[1] + a[3] + (6 - a[2]) + (6 - a[4]));
    ExpectScore(Scores.GH, (tenths - 50) * 100, 200, 1, 1, n);
  });
  EXPECT_EQ(n, 3125);

  const long bp7[] = {0, 60, 54, 42, 31, 22, 10};
  n = 0;
  ForEveryCombination({{&r.Answer7, 6}, {&r.Answer8, 5}}, [&] {
    ScoreScales();
    const long eight = r.Answer8 == 1 ? (r.Answer7 == 1 ? 6 : 5) : 6 - r.Answer8;
    ExpectScore(Scores.BP, bp7[r.Answer7] + 10 * eight - 20, 1, 1, 1, n);
  });
  EXPECT_EQ(n, 30);

  auto& a9 = r.Answers9;
  n = 0;
  ForEveryCombination({{&a9[1], 6}, {&a9[5], 6}, {&a9[7], 6}, {&a9[9], 6}}, [&] {
    ScoreScales();
    const long raw = a9[7] + a9[9] + (7 - a9[1]) + (7 - a9[5]);
    ExpectScore(Scores.VT, (raw - 4) * 100, 20, 5, 1, n);
  });
  EXPECT_EQ(n, 1296);

  n = 0;
  ForEveryCombination({{&a9[2], 6}, {&a9[3], 6}, {&a9[4], 6}, {&a9[6], 6}, {&a9[8], 6}}, [&] {
    ScoreScales();
    const long raw = a9[2] + a9[3] + a9[6] + (7 - a9[4]) + (7 - a9[8]);
    ExpectScore(Scores.MH, (raw - 5) * 100, 25, 4, 1, n);
  });
  EXPECT_EQ(n, 7776);
}

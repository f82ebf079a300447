// Scale scoring: the worked cases, then every combination of each scale's items.
#include <gtest/gtest.h>

#include <functional>
#include <span>

#include "scoring/responses.h"
#include "scoring/scores.h"
#include "tests/independent_scorer.h"

namespace {

// Best answers everywhere: every scale at 100.
TResponses Best() {
  // Starts zeroed, then every field the scales read gets the code that puts its scale at 100.
  // Answer2 can be any valid code, as QuestionTwoChangesNothing shows.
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

// Same scale order as Values and as ScoreIndependently's indices: GH, PF, RP, RE, SF, BP, VT, MH.
std::array<int, 8> Figures() {
  return {Scores.GH.DisplayFigure(), Scores.PF.DisplayFigure(), Scores.RP.DisplayFigure(),
          Scores.RE.DisplayFigure(), Scores.SF.DisplayFigure(), Scores.BP.DisplayFigure(),
          Scores.VT.DisplayFigure(), Scores.MH.DisplayFigure()};
}

std::array<double, 8> Values() {
  return {Scores.GH.Value(), Scores.PF.Value(), Scores.RP.Value(), Scores.RE.Value(),
          Scores.SF.Value(), Scores.BP.Value(), Scores.VT.Value(), Scores.MH.Value()};
}

// Score is the exact value and Figure the whole number shown, which is its ceiling, as the
// exhaustive test checks: 100/3 shows as 34, 12.5 as 13 and 87.5 as 88.
struct Case {
  const char* Name;
  std::function<void(TResponses&)> Change;  // applied to the best answers
  TScore TScores::* Scale;
  double Score;
  int Figure;
};

// Each change is applied to Best, so only the named scale moves off 100, and only that scale is
// checked.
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

// Responses and Scores are shared globals: ScoreScales reads the first and fills the second, so
// Responses is set before each call.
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
    // A tolerance, since values such as 100/3 have no exact double.
    EXPECT_NEAR((Scores.*c.Scale).Value(), c.Score, 1e-9);
    EXPECT_EQ((Scores.*c.Scale).DisplayFigure(), c.Figure);
  }
}

TEST(Scoring, ExampleRespondent) {
  // Fields in TResponses' declaration order; these are the answers of sf36_score_test's Example
  // row, whose RE of 66.67 and SF of 62.5 show here as 67 and 63.
  Responses = {2, 5, {{2, 3, 3, 3, 3, 3, 3, 3, 3, 3}}, {{2, 2, 2, 2}}, {{1, 2, 2}}, 2, 4, 1,
               {{3, 5, 6, 2, 3, 5, 4, 3, 4}}, 3, {{4, 2, 4, 2}}};
  ScoreScales();
  EXPECT_EQ(Figures(), (std::array<int, 8>{77, 95, 100, 67, 63, 61, 60, 80}));
}

TEST(Scoring, VitalityAndMentalHealthReadDisjointItems) {
  Responses = Best();
  ScoreScales();
  const auto base = Values();
  // Answers9 is subscripted 1 to 9 in this file: VT reads 1, 5, 7 and 9, and MH reads 2, 3, 4, 6
  // and 8. Moving one of them must leave every other scale exactly where it was.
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
  // From both ends, every code 1 to 5 for question 2 must give identical values on every scale.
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

// A scale's own answer fields, each walked from 1 to its largest code.
struct Field {
  // Points into the global Responses, so walking a field changes the answers ScoreScales reads.
  Code* At;
  int Max;
};

struct ScaleCase {
  const char* Name;
  TScore TScores::* Scale;
  int Index;  // in ScoreIndependently's order
  std::vector<Field> Fields;
  long Step, StepDenominator;  // the score moves in steps of Step / StepDenominator
  // The product of the fields' largest codes: for MH, 6^5 = 7776.
  long Combinations;
};

// Each pointer refers into the span's storage, so the span must view lasting answers, such as the
// arrays inside Responses.
std::vector<Field> Each(std::span<Code> codes, int max) {
  std::vector<Field> fields;
  for (Code& code : codes) fields.push_back({&code, max});
  return fields;
}

// Walks the fields like an odometer, the first turning fastest. With two fields whose largest code
// is 2 it checks (1,1), (2,1), (1,2), (2,2), then returns once every field has wrapped back to 1,
// which leaves all of them at 1.
void ForEveryCombination(const std::vector<Field>& fields, const std::function<void()>& check) {
  for (const Field& f : fields) *f.At = 1;
  while (true) {
    check();
    std::size_t i = 0;
    while (i < fields.size() && *fields[i].At == fields[i].Max) *fields[i++].At = 1;
    if (i == fields.size()) return;
    ++*fields[i].At;
  }
}

}  // namespace

TEST(Scoring, EveryCombinationOfEachScaleMatchesItsExactFraction) {
  Responses = Best();
  TResponses& r = Responses;
  auto& a9 = r.Answers9;
  // GH's fields are question 11's four items and Answer1: 5^5 = 3125 combinations.
  std::vector<Field> gh = Each(r.Answers11.Items, 5);
  gh.push_back({&r.Answer1, 5});
  const ScaleCase scales[] = {
      {"GH", &TScores::GH, 0, gh, 1, 1, 3125},
      {"PF", &TScores::PF, 1, Each(r.Answers3.Items, 3), 5, 1, 59049},
      {"RP", &TScores::RP, 2, Each(r.Answers4.Items, 2), 25, 1, 16},
      {"RE", &TScores::RE, 3, Each(r.Answers5.Items, 2), 100, 3, 8},
      {"SF", &TScores::SF, 4, {{&r.Answer6, 5}, {&r.Answer10, 5}}, 25, 2, 25},
      {"BP", &TScores::BP, 5, {{&r.Answer7, 6}, {&r.Answer8, 5}}, 1, 1, 30},
      {"VT", &TScores::VT, 6, {{&a9[1], 6}, {&a9[5], 6}, {&a9[7], 6}, {&a9[9], 6}}, 5, 1, 1296},
      {"MH", &TScores::MH, 7, {{&a9[2], 6}, {&a9[3], 6}, {&a9[4], 6}, {&a9[6], 6}, {&a9[8], 6}},
       4, 1, 7776},
  };
  // Earlier walks leave their fields at 1, not at Best's codes; each check compares against an
  // exact score computed from the same Responses, so every check still holds.
  for (const ScaleCase& scale : scales) {
    SCOPED_TRACE(scale.Name);
    long combinations = 0;
    ForEveryCombination(scale.Fields, [&] {
      ++combinations;
      ScoreScales();
      const TScore& score = Scores.*scale.Scale;
      // The independent scorer's exact fraction for the same answers is the reference, and it must
      // lie between 0 and 100.
      const ExactScore exact = ScoreIndependently(Responses)[scale.Index];
      ASSERT_GE(exact.Numerator, 0);
      ASSERT_LE(exact.Numerator, 100 * exact.Denominator);
      ASSERT_EQ(score.DisplayFigure(), exact.Ceiling()) << exact.Numerator << "/" << exact.Denominator;
      ASSERT_NEAR(score.Value(), static_cast<double>(exact.Numerator) / exact.Denominator, 1e-9);
      // The fraction must be a whole multiple of Step/StepDenominator. For SF at 62.5 = 125/2:
      // 125·2 mod (25·2) = 250 mod 50 = 0.
      ASSERT_EQ(exact.Numerator * scale.StepDenominator % (scale.Step * exact.Denominator), 0)
          << "off the scale's steps: " << exact.Numerator << "/" << exact.Denominator;
    });
    // Every combination must be visited exactly once, so the count must equal the product of the
    // largest codes.
    EXPECT_EQ(combinations, scale.Combinations);
  }
}

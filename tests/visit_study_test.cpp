// The pairing as the report will read it: each respondent's visits in
// order, the follow-up groups, the rows left out and why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "change/visit_study.h"
#include "scoring/items.h"

namespace {

// Sets every item to code, or to 1 where code is past the item's last code, so each answer stays
// in range.
TResponses Answers(Code code) {
  TResponses answers{};
  for (int item = 1; item <= ItemCount; ++item) ItemCode(answers, item) = code <= LastCode(item) ? code : 1;
  return answers;
}

// Returns its text unchanged; it is the function each test hands to Finish.
std::string Same(std::string_view text) { return std::string(text); }

// Group stays 0 unless a row gives one.
struct TRow {
  std::string Id, Visit;
  std::uint8_t Group = 0;
};

// The rows added in order, lines counted from 2.
TVisitStudy Study(const std::vector<TRow>& rows, bool visits, std::vector<std::string> order = {}) {
  // Adds row k as line k + 2, with answers of code 1 for even k and code 2 for odd k.
  TVisitStudy study({}, visits, std::move(order), {});
  for (std::size_t k = 0; k < rows.size(); ++k)
    study.Add(static_cast<std::int64_t>(k + 2), rows[k].Id, rows[k].Visit, Answers(static_cast<Code>(1 + k % 2)),
              rows[k].Group);
  return study;
}

// Maps a respondent's interview indices to their visit texts, in the order Visits gives them.
std::vector<std::string> VisitsOf(const TVisitStudy& study, std::uint32_t respondent) {
  std::vector<std::string> visits;
  for (std::uint32_t interview : study.Visits(respondent)) visits.emplace_back(study.VisitText(interview));
  return visits;
}

}  // namespace

TEST(VisitStudy, LabelsGroupTheFollowUpsByValue) {
  TVisitStudy study = Study({{"a", "3 мес", 1}, {"b", "исходно"}, {"", "исходно"}, {"a", "исходно", 2},
                             {"b", "12 мес"}, {"a", "12 мес"}, {"a", "3 мес", 1}, {" b ", "3 мес"}},
                            true, {"исходно", "3 мес", "12 мес"});
  // Finish returns an empty string when the study can be paired, and a message otherwise.
  ASSERT_EQ(study.Finish(Same), "");
  EXPECT_EQ(study.Ordering(), TVisitOrdering::Labels);
  EXPECT_EQ(study.WithoutId(), 1);
  // The earlier of a's two rows at "3 мес", line 2, is left out.
  EXPECT_EQ(study.SameVisit(), 1);
  EXPECT_EQ(study.SameVisitLines(), std::vector<std::int64_t>{2});
  ASSERT_EQ(study.Respondents(), 2U);
  EXPECT_EQ(study.Id(0), "a");
  EXPECT_EQ(VisitsOf(study, 0), (std::vector<std::string>{"исходно", "3 мес", "12 мес"}));
  EXPECT_EQ(VisitsOf(study, 1), (std::vector<std::string>{"исходно", "3 мес", "12 мес"}));
  EXPECT_EQ(study.Interview(study.Visits(0)[0]).Group, 2);
  EXPECT_EQ(study.Interview(study.Visits(0)[1]).Line, 8);
  ASSERT_EQ(study.FollowUpGroups().size(), 2U);
  EXPECT_EQ(study.FollowUpGroups()[0].Name, "3 мес");
  EXPECT_EQ(study.FollowUpGroups()[1].Name, "12 мес");
  // Pairs in the changes' order: a's two, then b's two; each group holds one of each.
  ASSERT_EQ(study.Pairs().size(), 4U);
  EXPECT_EQ(study.Pairs()[0].Respondent, 0U);
  EXPECT_EQ(study.Pairs()[2].Respondent, 1U);
  EXPECT_EQ(study.FollowUpGroups()[0].Pairs, (std::vector<std::uint32_t>{0, 2}));
  EXPECT_EQ(study.FollowUpGroups()[1].Pairs, (std::vector<std::uint32_t>{1, 3}));
  // Labels carry no dates, so no day count comes back.
  EXPECT_FALSE(study.DaysBetween(study.Pairs()[0].Baseline, study.Pairs()[0].FollowUp));
}

TEST(VisitStudy, DatesGroupTheFollowUpsByRank) {
  TVisitStudy study = Study({{"x", "2024-03-01"}, {"y", "01.02.2024 10:00"}, {"x", "15.01.2024"}, {"y", ""},
                             {"y", "2024-02-11T09:00"}, {"x", "2024-06-01"}},
                            true);
  ASSERT_EQ(study.Finish(Same), "");
  EXPECT_EQ(study.Ordering(), TVisitOrdering::Dates);
  EXPECT_EQ(study.WithoutVisit(), 1);
  EXPECT_EQ(VisitsOf(study, 0), (std::vector<std::string>{"15.01.2024", "2024-03-01", "2024-06-01"}));
  ASSERT_EQ(study.FollowUpGroups().size(), 2U);
  EXPECT_EQ(study.FollowUpGroups()[0].Rank, 2);
  EXPECT_EQ(study.FollowUpGroups()[0].Pairs.size(), 2U);
  EXPECT_EQ(study.FollowUpGroups()[1].Rank, 3);
  // 15 January to 1 March 2024, and 1 to 11 February.
  EXPECT_EQ(study.DaysBetween(study.Pairs()[0].Baseline, study.Pairs()[0].FollowUp), 46);
  EXPECT_EQ(study.DaysBetween(study.Pairs()[2].Baseline, study.Pairs()[2].FollowUp), 10);
}

// One date beside a label makes every value a label, and Finish refuses them without a
// --visit-order.
TEST(VisitStudy, DatesAmongTextAreLabels) {
  TVisitStudy mixed = Study({{"x", "2024-03-01"}, {"x", "выписка"}}, true);
  EXPECT_EQ(mixed.Finish(Same),
            "the visit values are labels, which say nothing of their order: name them all in order with "
            "--visit-order A,B,... (the values seen: \"2024-03-01\", \"выписка\")");
  EXPECT_TRUE(mixed.MixedDates());
  // "3,0" reads as the same number as "3", so the two are one visit and the later row's text "3"
  // is kept.
  TVisitStudy numbers = Study({{"x", "12"}, {"x", "3,0"}, {"x", "3"}}, true);
  ASSERT_EQ(numbers.Finish(Same), "");
  EXPECT_EQ(numbers.Ordering(), TVisitOrdering::Numbers);
  EXPECT_EQ(VisitsOf(numbers, 0), (std::vector<std::string>{"3", "12"}));
  // With visits off and no visit values, the rows keep file order and give one pair.
  TVisitStudy file = Study({{"x", ""}, {"x", ""}}, false);
  ASSERT_EQ(file.Finish(Same), "");
  EXPECT_EQ(file.Ordering(), TVisitOrdering::File);
  EXPECT_EQ(file.Pairs().size(), 1U);
}

// The interviews keep their answers two to a byte: every code an item's cell
// can hold (0 for none, up to its last answer) comes back where it was,
// beside its neighbours'.
TEST(VisitStudy, AnswersComeBackAsGiven) {
  // Sixteen interviews of one respondent, with no visits. As shift runs over 16 consecutive
  // values, each item takes every code from 0 to its last while that range holds at most 16 codes.
  TVisitStudy study({}, false, {}, {});
  std::vector<TResponses> given;
  for (int shift = 0; shift < 16; ++shift) {
    TResponses answers{};
    for (int item = 1; item <= ItemCount; ++item)
      ItemCode(answers, item) = static_cast<Code>((item * 7 + shift) % (LastCode(item) + 1));
    given.push_back(answers);
    study.Add(shift + 2, "x", "", answers);
  }
  ASSERT_EQ(study.Finish(Same), "");
  for (std::uint32_t k = 0; k < given.size(); ++k) {
    const TResponses kept = study.Answers(k);
    for (int item = 1; item <= ItemCount; ++item)
      EXPECT_EQ(ItemCode(kept, item), ItemCode(given[k], item)) << "interview " << k << ", item " << item;
  }
}

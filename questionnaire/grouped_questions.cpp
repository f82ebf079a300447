/*
 * Ties each grouped question to its sub-item counter, its sub-item texts and its span of answers
 * in Responses, and finds that tie by question number.
 */
#include "questionnaire/grouped_questions.h"

// Each counter starts at 0, before the first sub-item. NextGroupItem increments it before it reads
// a text.
std::uint8_t Item3 = 0, Item4 = 0, Item5 = 0, Item9 = 0, Item11 = 0;

namespace {
const GroupedQuestion Groups[] = {
    {3, Item3, ItemText3.Items, Responses.Answers3.Items},
    {4, Item4, ItemText4.Items, Responses.Answers4.Items},
    {5, Item5, ItemText5.Items, Responses.Answers5.Items},
    {9, Item9, ItemText9.Items, Responses.Answers9.Items},
    {11, Item11, ItemText11.Items, Responses.Answers11.Items},
};
}  // namespace

// Searches the five entries in turn. Any number other than 3, 4, 5, 9 or 11 yields null, and
// callers treat that as a single-answer question.
const GroupedQuestion* GroupOf(int question) {
  for (const GroupedQuestion& group : Groups)
    if (group.Question == question) return &group;
  return nullptr;
}

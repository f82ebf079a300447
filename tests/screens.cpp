/*
 * Lists the screens for questions 1 to 11 in order: one per sub-item, numbered from 1, for a
 * grouped question, and one with item 0 for any other question.
 */
#include "tests/screens.h"

#include "questionnaire/grouped_questions.h"

std::vector<Screen> AllScreens() {
  std::vector<Screen> screens;
  for (int question = 1; question <= 11; ++question) {
    if (const GroupedQuestion* group = GroupOf(question)) {
      for (int item = 1; item <= static_cast<int>(group->Texts.size()); ++item)
        screens.push_back({question, item});
    } else {
      screens.push_back({question, 0});
    }
  }
  return screens;
}

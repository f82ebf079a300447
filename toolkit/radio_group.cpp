// What a radio group does the same on every system.
#include "toolkit/controls.h"

std::string TRadioGroup::Question() const {
  std::string question;
  for (const TLabel* label : labelledBy_) {
    if (!label->Showing()) continue;
    if (!question.empty()) question += ' ';
    question += label->Caption();
  }
  return question;
}

void TRadioGroup::ChooseNumber(int number) {
  if (Showing() && number >= 1 && number <= items_.Count()) ChooseAnswer(number - 1);
}

// What a text field and the labels that name controls do on every system.
#include "toolkit/controls.h"

std::string ShownTexts(const std::vector<const TLabel*>& labels) {
  std::string texts;
  for (const TLabel* label : labels) {
    if (!label->Showing()) continue;
    if (!texts.empty()) texts += ' ';
    texts += label->Caption();
  }
  return texts;
}

std::string TEdit::Name() const { return ShownTexts(labelledBy_); }

void TEdit::Changed() {
  if (onChange_) onChange_(this);
}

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

void TEdit::SetLabelledBy(std::vector<const TLabel*> labels) {
  labelledBy_ = std::move(labels);
  Retell();
}

void TEdit::SetDescribedBy(std::vector<const TLabel*> labels) {
  describedBy_ = std::move(labels);
  Retell();
}

std::string TEdit::Name() const { return ShownTexts(labelledBy_); }

std::string TEdit::Description() const { return ShownTexts(describedBy_); }

void TEdit::Changed() {
  if (onChange_) onChange_(this);
  // The handler may have said why the text will not do.
  Retell();
}

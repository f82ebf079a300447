// What a radio group does the same on every system.
#include "toolkit/controls.h"

std::string TRadioGroup::Question() const { return ShownTexts(labelledBy_); }

void TRadioGroup::ChooseNumber(int number) {
  if (Showing() && number >= 1 && number <= items_.Count()) ChooseAnswer(number - 1);
}

void TRadioGroup::SetItemIndex(int index) {
  if (index >= 0 && index < items_.Count()) return ShowChosen(index);
  ShowChosen(-1);
  // A cleared list is a fresh question: the keyboard starts on its first
  // answer, unless the respondent has put the focus on another control.
  if (items_.Count() > 0 && (HasFocus() || NoControlHasFocus())) FocusAnswer(0, TFocusCause::FreshQuestion);
}

// Tab comes to the chosen answer, or to the first where none is.
bool TRadioGroup::TakeFocus(bool forward) {
  if (!Showing() || items_.Count() == 0) return false;
  const int chosen = ItemIndex();
  FocusAnswer(chosen == -1 ? 0 : chosen, forward ? TFocusCause::Forward : TFocusCause::Backward);
  return true;
}

void TRadioGroup::ChooseAnswer(int index) {
  FocusAnswer(index, TFocusCause::Choice);
  PressAnswer(index);
}

// A hidden list, or an answer past its end, takes no press.
void TRadioGroup::AnswerPressed(int index) {
  if (!Showing() || index >= items_.Count()) return;
  ShowChosen(index);
  if (onClick_) onClick_(this);
}

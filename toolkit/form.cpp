// What the window does the same on every system: its outer size under the
// system's frame, its place on the screen, and the keyboard's rules.
#include "toolkit/form.h"

#include <algorithm>

void TForm::SetClientSize(int width, int height) {
  const TSize frame = FrameSize();
  outerWidth_ = width + frame.Width;
  outerHeight_ = height + frame.Height;
  SetFixedClientSize(width, height);
}

void TForm::SetWidth(int width) {
  outerWidth_ = width;
  FitFrame();
}

void TForm::SetHeight(int height) {
  outerHeight_ = height;
  FitFrame();
}

void TForm::SetClientAtLeast(int width, int height) {
  leastClientWidth_ = width;
  leastClientHeight_ = height;
  FitFrame();
}

// Keeps the outer size, frame included, at Width x Height, unless the frame
// would leave less than the least client size; then the window grows by the
// difference and, being larger, is centred again.
void TForm::FitFrame() {
  const TSize frame = FrameSize();
  const TSize client{std::max(outerWidth_ - frame.Width, leastClientWidth_),
                     std::max(outerHeight_ - frame.Height, leastClientHeight_)};
  if (client != TSize{ClientWidth(), ClientHeight()}) SetFixedClientSize(client.Width, client.Height);
  const TSize outer{client.Width + frame.Width, client.Height + frame.Height};
  if (Shown() && outer != placed_) PlaceOnScreen();
}

// The system places a top-level window by its frame, so the outer size centres it.
void TForm::PlaceOnScreen() {
  if (position_ != poScreenCenter) return;
  placed_ = OuterSize();
  const TSize screen = ScreenSize();
  MoveTo(std::max((screen.Width - placed_.Width) / 2, 0), std::max((screen.Height - placed_.Height) / 2, 0));
}

void TForm::ClientResized() {
  for (TControl* control : anchored_) control->ParentClientResized(ClientWidth(), ClientHeight());
}

void TForm::SetTabOrder(std::span<TControl* const> controlsInOrder) {
  tabOrder_.assign(controlsInOrder.begin(), controlsInOrder.end());
}

bool TForm::MoveFocus(bool forward) {
  const int count = static_cast<int>(tabOrder_.size());
  int current = -1;
  for (int i = 0; i < count; ++i)
    if (tabOrder_[i]->HasFocus()) current = i;
  for (int step = 1; step <= count; ++step) {
    const int start = current == -1 ? (forward ? -1 : 0) : current;
    const int next = ((start + (forward ? step : -step)) % count + count) % count;
    if (tabOrder_[next]->TakeFocus(forward)) return true;
  }
  return false;
}

bool TForm::PressDefault() {
  for (TControl* control : tabOrder_) {
    auto* button = dynamic_cast<TButton*>(control);
    if (button && button->Default() && button->Showing()) {
      button->Press();
      return true;
    }
  }
  return false;
}

bool TForm::ChooseNumber(int number) {
  for (TControl* control : tabOrder_) {
    auto* group = dynamic_cast<TRadioGroup*>(control);
    if (group && group->Showing()) {
      group->ChooseNumber(number);
      return true;
    }
  }
  return false;
}

void TForm::DoCreate() {
  if (onCreate_) onCreate_(this);
}

void TForm::DoClose() {
  if (onClose_) onClose_(this);
}

void TForm::Show() {
  PlaceOnScreen();
  ShowWindow();
}

// What every control does the same on every system: its place, its
// anchoring, its font and colour as the design gives them.
#include "toolkit/controls.h"

// Visibility reaches the system side through ApplyBounds, the same step that passes on place and
// size.
void TControl::SetVisible(bool visible) {
  visible_ = visible;
  ApplyBounds();
}

void TControl::SetLeft(int left) { SetBounds(left, top_, width_, height_); }

void TControl::SetTop(int top) { SetBounds(left_, top, width_, height_); }

void TControl::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  ApplyBounds();
}

void TControl::SetFont(const TFont& font) {
  font_ = font;
  ApplyFont();
}

void TControl::SetColor(TColor color) {
  color_ = color;
  ApplyColor();
}

void TControl::SetAnchors(TAnchors anchors, int parentClientWidth, int parentClientHeight) {
  anchors_ = anchors;
  // The gaps come from the bounds as they are now, so a control must be placed before it is
  // anchored: left 10 and width 100 in a client 300 wide keep a right gap of 190.
  rightGap_ = parentClientWidth - (left_ + width_);
  bottomGap_ = parentClientHeight - (top_ + height_);
}

void TControl::ParentClientResized(int clientWidth, int clientHeight) {
  int left = left_, top = top_, width = width_, height = height_;
  // Anchored left and right, the control stretches; anchored right alone, it moves. At client
  // width 400 that gap of 190 gives width 200, or left 110.
  if (anchors_ & akRight) {
    if (anchors_ & akLeft)
      width = clientWidth - rightGap_ - left_;
    else
      left = clientWidth - rightGap_ - width_;
  }
  if (anchors_ & akBottom) {
    if (anchors_ & akTop)
      height = clientHeight - bottomGap_ - top_;
    else
      top = clientHeight - bottomGap_ - height_;
  }
  SetBounds(left, top, width, height);
}

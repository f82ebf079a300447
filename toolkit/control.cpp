#include <QFont>
#include <QWidget>

#include "toolkit/controls.h"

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

// A size that anchoring drives to zero or below leaves the control with no
// area: nothing is drawn there, no click lands on it and no screen reader
// finds it, though it still counts as visible.
void TControl::ApplyBounds() {
  widget_->setGeometry(left_, top_, std::max(width_, 0), std::max(height_, 0));
  const bool hasArea = width_ > 0 && height_ > 0;
  if (widget_->isHidden() == (visible_ && hasArea)) widget_->setVisible(visible_ && hasArea);
  BoundsChanged();
}

QFont ToQFont(const TFont& font) {
  QFont qfont(QString::fromLatin1(font.Name));
  qfont.setPixelSize(font.Height);
  qfont.setBold(font.Bold);
  // Whole-pixel glyphs, as the design's bitmap font has: crisp at 11 pixels,
  // and each glyph rendered once instead of once per sub-pixel offset.
  qfont.setHintingPreference(QFont::PreferFullHinting);
  // Cyrillic and Latin need no shaping: characters map straight to glyphs,
  // as with the bitmap font, and laying out a text costs a fraction.
  qfont.setStyleStrategy(QFont::PreferNoShaping);
  return qfont;
}

void TControl::SetFont(const TFont& font) {
  widget_->setFont(ToQFont(font));
  QPalette palette = widget_->palette();
  const QColor text(font.Color.Red, font.Color.Green, font.Color.Blue);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(role, text);
  widget_->setPalette(palette);
}

void TControl::SetColor(TColor color) {
  QPalette palette = widget_->palette();
  const QColor fill = color.ButtonFace ? palette.color(QPalette::Button)
                                       : QColor(color.Red, color.Green, color.Blue);
  palette.setColor(QPalette::Window, fill);
  palette.setColor(QPalette::Base, fill);
  widget_->setPalette(palette);
  widget_->setAutoFillBackground(true);
}

void TControl::SetAnchors(TAnchors anchors, int parentClientWidth, int parentClientHeight) {
  anchors_ = anchors;
  rightGap_ = parentClientWidth - (left_ + width_);
  bottomGap_ = parentClientHeight - (top_ + height_);
}

void TControl::ParentClientResized(int clientWidth, int clientHeight) {
  int left = left_, top = top_, width = width_, height = height_;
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

QWidget* TControl::FocusTarget() const {
  const bool takesTab = widget_->focusPolicy() & Qt::TabFocus;
  return takesTab && widget_->isVisible() && widget_->isEnabled() ? widget_ : nullptr;
}

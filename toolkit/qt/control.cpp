// The Qt side of every control: its widget's place, font, colours and focus.
#include <QApplication>
#include <QFont>
#include <QWidget>

#include "toolkit/controls.h"
#include "toolkit/qt/widgets.h"

// A size that anchoring drives to zero or below leaves the control with no
// area: nothing is drawn there, no click lands on it and no screen reader
// finds it, though it still counts as visible.
void TControl::ApplyBounds() {
  QWidget* widget = WidgetOf(this);
  widget->setGeometry(left_, top_, std::max(width_, 0), std::max(height_, 0));
  const bool hasArea = width_ > 0 && height_ > 0;
  if (widget->isHidden() == (visible_ && hasArea)) {
    widget->setVisible(visible_ && hasArea);
    LabelsMayHaveChanged();
  }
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

void TControl::ApplyFont() {
  QWidget* widget = WidgetOf(this);
  widget->setFont(ToQFont(font_));
  QPalette palette = widget->palette();
  const QColor text(font_.Color.Red, font_.Color.Green, font_.Color.Blue);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(role, text);
  widget->setPalette(palette);
}

void TControl::ApplyColor() {
  QWidget* widget = WidgetOf(this);
  QPalette palette = widget->palette();
  const QColor fill = color_.ButtonFace ? palette.color(QPalette::Button)
                                        : QColor(color_.Red, color_.Green, color_.Blue);
  palette.setColor(QPalette::Window, fill);
  palette.setColor(QPalette::Base, fill);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

bool TControl::Showing() const {
  const QWidget* widget = WidgetOf(this);
  return widget->isVisibleTo(widget->window());
}

bool TControl::HasFocus() const {
  const QWidget* focus = QApplication::focusWidget();
  const QWidget* widget = WidgetOf(this);
  return focus && (widget == focus || widget->isAncestorOf(focus));
}

bool TControl::NoControlHasFocus() {
  const QWidget* focus = QApplication::focusWidget();
  return !focus || focus->isWindow();
}

bool TControl::TakeFocus(bool forward) {
  QWidget* widget = WidgetOf(this);
  const bool takesTab = widget->focusPolicy() & Qt::TabFocus;
  if (!takesTab || !widget->isVisible() || !widget->isEnabled()) return false;
  widget->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

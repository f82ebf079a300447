/*
 * Paints a radio answer as the style would, but draws the label from a static text kept laid out.
 * The indicator's face is cached as a pixmap keyed by state, size, palette and pixel ratio. Both
 * key handlers ignore Enter, so it goes on to the parent instead of working the button.
 */
#include "toolkit/qt/answer_button.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

#include "toolkit/qt/enter_key.h"
#include "toolkit/qt/laid_out_text.h"

// Indicator, label left and centred in the contents, and the focus frame
// around the label: what the style itself draws for a radio button.
void AnswerButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  DrawIndicator(painter, option);
  // An answer with no text shows the indicator alone, with no focus frame.
  if (text().isEmpty()) return;
  KeepLaidOut(label_, text(), font());
  const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
  // Centred on the font's line height, as the style centres its own labels.
  const qreal height = QFontMetricsF(font()).height();
  const QRectF label(contents.left(), contents.top() + (contents.height() - height) / 2,
                     label_.size().width(), height);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawStaticText(label.topLeft(), label_);
  if (option.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    // The frame reaches 3 pixels beyond each side of the label and 2 above and below it, cut to
    // the button's own rectangle.
    focus.rect = label.toAlignedRect().adjusted(-3, -2, 3, 2).intersected(rect());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

void AnswerButton::DrawIndicator(QPainter& painter, const QStyleOptionButton& option) const {
  QStyleOptionButton indicator = option;
  const QRect place = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
  const qreal ratio = devicePixelRatioF();
  // Everything that changes the drawn face is in the key, so a cached face is reused only for the
  // same state, size, palette and density.
  const QString key = QStringLiteral("answer-indicator-%1-%2x%3-%4-%5")
                          .arg(uint(option.state))
                          .arg(place.width())
                          .arg(place.height())
                          .arg(palette().cacheKey())
                          .arg(ratio);
  QPixmap face;
  if (!QPixmapCache::find(key, &face)) {
    // The pixmap is made in device pixels and marked with the ratio, so it draws at logical size.
    face = QPixmap(place.size() * ratio);
    face.setDevicePixelRatio(ratio);
    face.fill(Qt::transparent);
    QPainter facePainter(&face);
    indicator.rect = QRect(QPoint(0, 0), place.size());
    style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &indicator, &facePainter, this);
    facePainter.end();
    QPixmapCache::insert(key, face);
  }
  painter.drawPixmap(place.topLeft(), face);
}

void AnswerButton::keyPressEvent(QKeyEvent* event) {
  if (IsEnterKey(event))
    event->ignore();
  else
    QRadioButton::keyPressEvent(event);
}

void AnswerButton::keyReleaseEvent(QKeyEvent* event) {
  if (IsEnterKey(event))
    event->ignore();
  else
    QRadioButton::keyReleaseEvent(event);
}

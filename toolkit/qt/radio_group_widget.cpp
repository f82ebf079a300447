#include "toolkit/qt/radio_group_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

#include "toolkit/controls.h"
#include "toolkit/qt/answer_button.h"
#include "toolkit/qt/enter_key.h"
#include "toolkit/qt/laid_out_text.h"
#include "toolkit/qt/qt_text.h"

// Each answer repaints the group behind it; the caption's text is laid
// out once and drawn only where it is exposed.
bool RadioGroupWidget::event(QEvent* event) {
  // Past the group box, which takes the theme's button keys for a check box it does not have.
  return IsEnterKey(event) ? QWidget::event(event) : QGroupBox::event(event);
}

void RadioGroupWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const int textHeight = fontMetrics().height();
  // An etched line: shadow, with a highlight one pixel in. Filled rather
  // than stroked: the group is repainted behind every answer that changes.
  const QRect frame(0, textHeight / 2, width() - 1, height() - 1 - textHeight / 2);
  const auto outline = [&painter](QRect r, const QColor& colour) {
    painter.fillRect(r.left(), r.top(), r.width(), 1, colour);
    painter.fillRect(r.left(), r.bottom(), r.width(), 1, colour);
    painter.fillRect(r.left(), r.top(), 1, r.height(), colour);
    painter.fillRect(r.right(), r.top(), 1, r.height(), colour);
  };
  outline(frame, palette().color(QPalette::Mid));
  outline(frame.translated(1, 1), palette().color(QPalette::Light));
  if (title().isEmpty()) return;
  const QSize size = KeepLaidOut(caption_, title(), font()).size().toSize();
  const QRect area(8, 0, size.width() + 4, textHeight);
  if (!event->rect().intersects(area)) return;
  painter.fillRect(area, palette().window());
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawStaticText(area.left() + 2, (textHeight - size.height()) / 2, caption_);
}

namespace {

// A page is a list named by the question and sub-item shown above it, which
// a screen reader speaks when the focus enters the page. A labelled-by
// relation to the two labels would not do: Qt sends one relation per label
// and Orca reads the first alone. A list, not a grouping: Orca 48 speaks
// the name of a radio button's nearest named panel on every move between
// answers unless it stops at a list first, and Qt has no member-of relation
// to show it that they are one set.
class AnswerPageAccessible : public QAccessibleWidget {
 public:
  explicit AnswerPageAccessible(AnswerPage* page) : QAccessibleWidget(page, QAccessible::List) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return ToQString(static_cast<AnswerPage*>(widget())->group.Question());
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* AnswerPageAccessibleFactory(const QString&, QObject* object) {
  if (auto* page = dynamic_cast<AnswerPage*>(object)) return new AnswerPageAccessible(page);
  return nullptr;
}

// Qt turns the second press of a double click into a click of whatever is
// under the pointer by then. When the first press went elsewhere (to Next,
// which brought this list up), that would choose an answer nobody has read.
class StrayDoubleClickFilter : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      lastPressed_ = watched;
    } else if (event->type() == QEvent::MouseButtonDblClick && watched != lastPressed_) {
      return dynamic_cast<AnswerButton*>(watched) != nullptr;
    }
    return false;
  }

 private:
  QObject* lastPressed_ = nullptr;
};

}  // namespace

void InstallRadioGroupSupport() {
  QAccessible::installFactory(AnswerPageAccessibleFactory);
  auto* filter = new StrayDoubleClickFilter;
  filter->setParent(qApp);
  qApp->installEventFilter(filter);
}

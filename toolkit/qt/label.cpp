#include <QLabel>
#include <QMouseEvent>

#include <functional>

#include "toolkit/controls.h"
#include "toolkit/qt/qt_text.h"
#include "toolkit/qt/widgets.h"

namespace {

class ClickableLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> clicked;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) clicked();
    QLabel::mouseReleaseEvent(event);
  }
};

ClickableLabel* LabelOf(const TControl* control) {
  return static_cast<ClickableLabel*>(WidgetOf(control));
}

}  // namespace

TLabel::TLabel(TNativeHandle parent) : TControl(new ClickableLabel(static_cast<QWidget*>(parent))) {
  LabelOf(this)->clicked = [this] { Clicked(); };
}

void TLabel::SetCaption(std::string_view text) {
  LabelOf(this)->setText(ToQString(text));
  QuestionMayHaveChanged();
}

std::string TLabel::Caption() const { return FromQString(LabelOf(this)->text()); }

void TLabel::SetLayout(bool centred, bool wordWrap, bool transparent) {
  QLabel* label = LabelOf(this);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(wordWrap);
  label->setAutoFillBackground(!transparent);
}

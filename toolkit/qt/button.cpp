#include <QPushButton>

#include "toolkit/controls.h"
#include "toolkit/qt/qt_text.h"
#include "toolkit/qt/widgets.h"

namespace {
QPushButton* ButtonOf(const TControl* control) {
  return static_cast<QPushButton*>(WidgetOf(control));
}
}  // namespace

TButton::TButton(TNativeHandle parent) : TControl(new QPushButton(static_cast<QWidget*>(parent))) {}

void TButton::SetCaption(std::string_view text) { ButtonOf(this)->setText(ToQString(text)); }

void TButton::SetHint(std::string_view hint, bool showHint) {
  ButtonOf(this)->setToolTip(showHint ? ToQString(hint) : QString());
}

void TButton::SetOnClick(TNotifyEvent handler) {
  QPushButton* button = ButtonOf(this);
  QObject::connect(button, &QPushButton::clicked, button, [this, button, handler] {
    // Assistive technologies can press a button Qt has hidden; a hidden
    // button takes nothing, whoever asks.
    if (button->isVisible()) handler(this);
  });
}

void TButton::Press() {
  if (WidgetOf(this)->isVisible()) ButtonOf(this)->click();
}

/*
 * Wraps a QPushButton as a TControl: the widget is a child of the parent handle, its clicks reach
 * TButton::Clicked, and caption, hint and Press go straight to it.
 */
#include <QPushButton>

#include "toolkit/controls.h"
#include "toolkit/qt/qt_text.h"
#include "toolkit/qt/widgets.h"

namespace {
QPushButton* ButtonOf(const TControl* control) {
  return static_cast<QPushButton*>(WidgetOf(control));
}
}  // namespace

TButton::TButton(TNativeHandle parent) : TControl(new QPushButton(static_cast<QWidget*>(parent))) {
  QPushButton* button = ButtonOf(this);
  QObject::connect(button, &QPushButton::clicked, button, [this] { Clicked(); });
}

void TButton::SetCaption(std::string_view text) { ButtonOf(this)->setText(ToQString(text)); }

// An empty tooltip shows nothing, so turning the hint off clears any earlier one.
void TButton::SetHint(std::string_view hint, bool showHint) {
  ButtonOf(this)->setToolTip(showHint ? ToQString(hint) : QString());
}

void TButton::Press() { ButtonOf(this)->click(); }

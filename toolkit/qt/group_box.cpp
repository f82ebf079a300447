/*
 * A group box control: a QGroupBox, child of the parent handle, whose title is the caption.
 */
#include <QGroupBox>

#include "toolkit/controls.h"
#include "toolkit/qt/qt_text.h"
#include "toolkit/qt/widgets.h"

TGroupBox::TGroupBox(TNativeHandle parent) : TControl(new QGroupBox(static_cast<QWidget*>(parent))) {}

void TGroupBox::SetCaption(std::string_view text) {
  static_cast<QGroupBox*>(WidgetOf(this))->setTitle(ToQString(text));
}

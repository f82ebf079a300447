/*
 * The group box as a Qt QGroupBox, whose title shows the caption.
 */
#include <QGroupBox>

#include "toolkit/controls.h"
#include "toolkit/qt_text.h"

TGroupBox::TGroupBox(QWidget* parent) : TControl(new QGroupBox(parent)) {}

void TGroupBox::SetCaption(std::string_view text) {
  static_cast<QGroupBox*>(Widget())->setTitle(ToQString(text));
}

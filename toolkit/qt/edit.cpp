#include <QLineEdit>

#include <algorithm>
#include <vector>

#include "toolkit/controls.h"
#include "toolkit/qt/qt_text.h"
#include "toolkit/qt/widgets.h"

namespace {

QLineEdit* LineEditOf(const TControl* control) { return static_cast<QLineEdit*>(WidgetOf(control)); }

std::vector<TEdit*>& Edits() {
  static std::vector<TEdit*> edits;
  return edits;
}

}  // namespace

// Qt's own account of a line edit (its text, caret, selection, editable
// state) stays a screen reader's; only its name and description come from
// the labels, and Qt tells of each change of them.
void TEdit::Retell() {
  QLineEdit* edit = LineEditOf(this);
  const QString name = ToQString(Name()), description = ToQString(Description());
  if (edit->accessibleName() != name) edit->setAccessibleName(name);
  if (edit->accessibleDescription() != description) edit->setAccessibleDescription(description);
}

void RetellEdits() {
  for (TEdit* edit : Edits()) edit->Retell();
}

TEdit::TEdit(TNativeHandle parent) : TControl(new QLineEdit(static_cast<QWidget*>(parent))) {
  Edits().push_back(this);
  QObject::connect(LineEditOf(this), &QLineEdit::textChanged, [this] { Changed(); });
}

TEdit::~TEdit() { std::erase(Edits(), this); }

std::string TEdit::Text() const { return FromQString(LineEditOf(this)->text()); }

void TEdit::SetText(std::string_view text) { LineEditOf(this)->setText(ToQString(text)); }

void TEdit::SetMaxLength(int length) { LineEditOf(this)->setMaxLength(length); }

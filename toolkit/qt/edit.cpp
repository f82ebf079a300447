#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

#include "toolkit/controls.h"
#include "toolkit/qt/qt_text.h"
#include "toolkit/qt/widgets.h"

namespace {

// Named by its labels' texts as they are when a screen reader asks.
class NamedLineEdit : public QLineEdit {
 public:
  NamedLineEdit(QWidget* parent, const TEdit& edit) : QLineEdit(parent), edit_(edit) {}
  QString Name() const { return ToQString(edit_.Name()); }

 private:
  const TEdit& edit_;
};

QLineEdit* LineEditOf(const TControl* control) { return static_cast<QLineEdit*>(WidgetOf(control)); }

// Qt's own account of a line edit (its text, caret and selection) with the
// labels' texts as its name.
QAccessibleInterface* NamedLineEditAccessible(const QString&, QObject* object) {
  auto* edit = dynamic_cast<NamedLineEdit*>(object);
  if (!edit) return nullptr;
  struct TNamed : QAccessibleWidget {
    explicit TNamed(NamedLineEdit* e) : QAccessibleWidget(e, QAccessible::EditableText) {}
    QString text(QAccessible::Text t) const override {
      if (t == QAccessible::Name) return static_cast<NamedLineEdit*>(widget())->Name();
      if (t == QAccessible::Value) return static_cast<QLineEdit*>(widget())->text();
      return QAccessibleWidget::text(t);
    }
  };
  return new TNamed(edit);
}

}  // namespace

TEdit::TEdit(TNativeHandle parent) : TControl(new NamedLineEdit(static_cast<QWidget*>(parent), *this)) {
  static const bool installed = [] {
    QAccessible::installFactory(NamedLineEditAccessible);
    return true;
  }();
  (void)installed;
  QObject::connect(LineEditOf(this), &QLineEdit::textChanged, [this] { Changed(); });
}

std::string TEdit::Text() const { return FromQString(LineEditOf(this)->text()); }

void TEdit::SetText(std::string_view text) { LineEditOf(this)->setText(ToQString(text)); }

void TEdit::SetMaxLength(int length) { LineEditOf(this)->setMaxLength(length); }

/*
 * A label control on a QLabel that reports left clicks. A change of caption makes answer lists and
 * edits retell the names they take from labels. Fits tells whether a text would show whole in the
 * label's area, with no lines cut off and no word broken.
 */
#include <QLabel>
#include <QMouseEvent>
#include <QTextLayout>

#include <functional>

#include "toolkit/controls.h"
#include "toolkit/qt/qt_text.h"
#include "toolkit/qt/widgets.h"

namespace {

class ClickableLabel : public QLabel {
 public:
  using QLabel::QLabel;
  // Set by the constructor and called on each qualifying release.
  std::function<void()> clicked;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    // Only a left release inside the label counts, so a press dragged off the label and released
    // there does nothing.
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
  // Answer lists and edits take their screen-reader names from labels.
  LabelsMayHaveChanged();
}

void LabelsMayHaveChanged() {
  RenameAnswerLists();
  RetellEdits();
}

std::string TLabel::Caption() const { return FromQString(LabelOf(this)->text()); }

void TLabel::SetLayout(bool centred, bool wordWrap, bool transparent) {
  QLabel* label = LabelOf(this);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(wordWrap);
  label->setAutoFillBackground(!transparent);
}

bool TLabel::Fits(std::string_view text) const {
  const QLabel* label = LabelOf(this);
  const QRect area = label->contentsRect();
  const QString shown = ToQString(text);
  // The box is 1<<20 pixels tall, so only the width limits the layout. Three 13-pixel lines give
  // 39, which fails in a 30-pixel area.
  const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
  if (label->fontMetrics().boundingRect(QRect(0, 0, area.width(), 1 << 20), flags, shown).height() > area.height())
    return false;
  // Laid out as the label draws it, every line ends at a blank: Qt would
  // otherwise break a word too long for its line anywhere, or after "…".
  QTextLayout layout(shown, label->font());
  QTextOption option(label->alignment());
  option.setWrapMode(label->wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  bool whole = true;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(area.width());
    const int end = line.textStart() + line.textLength();
    // A line passes only if it fits the width and ends at the text's end or just after a space.
    // Unwrapped text that is too wide fails.
    whole = whole && line.naturalTextWidth() <= area.width() && (end == shown.size() || shown[end - 1] == ' ');
  }
  layout.endLayout();
  return whole;
}

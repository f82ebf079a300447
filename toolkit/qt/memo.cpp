/*
 * A memo on QPlainTextEdit. Its text is set as lines joined by '\n', so each line is one block.
 * TMemoLines reads and replaces a line by its block number.
 */
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include "toolkit/controls.h"
#include "toolkit/qt/qt_text.h"
#include "toolkit/qt/widgets.h"

namespace {
QPlainTextEdit* EditOf(const TControl* control) {
  return static_cast<QPlainTextEdit*>(WidgetOf(control));
}
}  // namespace

TMemo::TMemo(TNativeHandle parent) : TControl(new QPlainTextEdit(static_cast<QWidget*>(parent))) {}

void TMemo::SetText(std::span<const std::string_view> lines) {
  QStringList text;
  for (std::string_view line : lines) text << ToQString(line);
  // Each string becomes one block, so TMemoLines indexes match the order of the lines.
  EditOf(this)->setPlainText(text.join(QLatin1Char('\n')));
}

void TMemo::SetStyle(bool border, bool readOnly, bool wordWrap, bool scrollBars) {
  QPlainTextEdit* edit = EditOf(this);
  edit->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
  edit->setReadOnly(readOnly);
  edit->setTabChangesFocus(true);  // Tab leaves the memo, as in every other control
  edit->setLineWrapMode(wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  const auto policy = scrollBars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  edit->setVerticalScrollBarPolicy(policy);
  edit->setHorizontalScrollBarPolicy(policy);
}

std::string TMemoLines::operator[](int index) const {
  return FromQString(EditOf(&memo_)->document()->findBlockByNumber(index).text());
}

void TMemoLines::Put(int index, std::string_view text) {
  const QTextBlock block = EditOf(&memo_)->document()->findBlockByNumber(index);
  QTextCursor cursor(block);
  // Positions, not visual moves: a visual move lays the line out first.
  cursor.beginEditBlock();
  // The block's length counts its separator, so minus one selects up to the line's end and keeps
  // the newline. The inserted text replaces that selection. The edit block makes the change one
  // undo step.
  cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
  cursor.insertText(ToQString(text));
  cursor.endEditBlock();
}

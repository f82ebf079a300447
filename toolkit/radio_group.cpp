#include <QFontMetrics>
#include <QGroupBox>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>

#include "toolkit/controls.h"
#include "toolkit/qt_text.h"

// Held while the program itself changes the group, so that only the
// respondent's choices reach the click handler, however Qt reports them.
class TRadioGroup::ProgramChange {
 public:
  explicit ProgramChange(TRadioGroup& group) : group_(group), was_(group.programChanging_) {
    group_.programChanging_ = true;
  }
  ~ProgramChange() { group_.programChanging_ = was_; }

 private:
  TRadioGroup& group_;
  bool was_;
};

namespace {

// The caption sits in the frame's top line, as the layout of the rows below
// it expects, rather than above the frame.
class RadioGroupWidget : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const int textHeight = fontMetrics().height();
    // An etched line: shadow, with a highlight one pixel in.
    const QRect frame = rect().adjusted(0, textHeight / 2, -2, -2);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    if (title().isEmpty()) return;
    const QRect caption(8, 0, fontMetrics().horizontalAdvance(title()) + 4, textHeight);
    painter.fillRect(caption, palette().window());
    style()->drawItemText(&painter, caption, Qt::AlignCenter, palette(), isEnabled(), title(),
                          QPalette::WindowText);
  }
};

}  // namespace

TRadioGroup::TRadioGroup(QWidget* parent) : TControl(new RadioGroupWidget(parent)) {}

void TRadioGroup::SetCaption(std::string_view text) {
  static_cast<QGroupBox*>(Widget())->setTitle(ToQString(text));
}

void TRadioGroup::SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

int TRadioGroup::ItemIndex() const {
  for (int i = 0; i < count_; ++i)
    if (buttons_[i]->isChecked()) return i;
  return -1;
}

void TRadioGroup::SetItemIndex(int index) {
  ProgramChange change(*this);
  if (index >= 0 && index < count_) {
    buttons_[index]->setChecked(true);
    return;
  }
  // Qt keeps one button of an exclusive set checked; lift that to clear it.
  for (QAbstractButton* button : buttons_) {
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
  }
}

void TRadioGroup::ButtonToggled(int index, bool checked) {
  if (!checked || programChanging_ || index >= count_ || !onClick_) return;
  onClick_(this);
}

// One column, the rows sharing the height below the caption evenly.
void TRadioGroup::Arrange() {
  if (count_ == 0) return;
  const int textHeight = QFontMetrics(Widget()->font()).height();
  const int space = Height() - textHeight - 5;
  const int rowHeight = space / count_;
  const int topMargin = textHeight + 1 + (space % count_) / 2;
  for (int i = 0; i < count_; ++i)
    buttons_[i]->setGeometry(4, topMargin + i * rowHeight, std::max(Width() - 10, 0), rowHeight);
}

void TRadioGroup::BoundsChanged() {
  ProgramChange change(*this);
  Arrange();
}

void TRadioItems::Clear() {
  TRadioGroup::ProgramChange change(group_);
  group_.SetItemIndex(-1);
  for (QAbstractButton* button : group_.buttons_) button->hide();
  group_.count_ = 0;
}

void TRadioItems::Add(std::string_view text) {
  TRadioGroup::ProgramChange change(group_);
  if (group_.count_ == static_cast<int>(group_.buttons_.size())) {
    const int index = group_.count_;
    auto* button = new QRadioButton(group_.Widget());
    QObject::connect(button, &QAbstractButton::toggled, button,
                     [this, index](bool checked) { group_.ButtonToggled(index, checked); });
    group_.buttons_.push_back(button);
  }
  QAbstractButton* button = group_.buttons_[group_.count_++];
  button->setText(ToQString(text));
  button->show();
  group_.Arrange();
}

int TRadioItems::Count() const { return group_.count_; }

std::string TRadioItems::operator[](int index) const {
  return FromQString(group_.buttons_.at(index)->text());
}

#include <QApplication>
#include <QFontMetrics>

#include "toolkit/answer_button.h"
#include "toolkit/controls.h"
#include "toolkit/qt_text.h"
#include "toolkit/radio_group_widget.h"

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

TRadioGroup::TRadioGroup(QWidget* parent) : TControl(new RadioGroupWidget(parent, *this)) {
  static const bool installed = (InstallRadioGroupSupport(), true);
  (void)installed;
}

std::string TRadioGroup::Description() const {
  std::string description;
  for (const TLabel* label : describedBy_) {
    if (!label->Widget()->isVisibleTo(Widget()->window())) continue;
    if (!description.empty()) description += ' ';
    description += label->Caption();
  }
  return description;
}

QWidget* TRadioGroup::FocusTarget() const {
  if (!Widget()->isVisible() || count_ == 0) return nullptr;
  const int chosen = ItemIndex();
  return buttons_[chosen == -1 ? 0 : chosen];
}

void TRadioGroup::ChooseNumber(int number) {
  if (!Widget()->isVisible() || number < 1 || number > count_) return;
  QAbstractButton* button = buttons_[number - 1];
  button->setFocus(Qt::OtherFocusReason);
  button->click();
}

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
  // A cleared list is a fresh question: the keyboard starts on its first answer,
  // unless the respondent has put the focus on another control.
  QWidget* focus = QApplication::focusWidget();
  if (count_ > 0 && (!focus || focus == Widget()->window() || Widget()->isAncestorOf(focus)))
    buttons_[0]->setFocus(Qt::OtherFocusReason);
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
    auto* button = new AnswerButton(group_.Widget());
    QObject::connect(button, &QAbstractButton::toggled, button,
                     [this, index](bool checked) { group_.ButtonToggled(index, checked); });
    group_.buttons_.push_back(button);
  }
  QAbstractButton* button = group_.buttons_[group_.count_++];
  button->setText(ToQString(text));
  // Placed before it is shown: Qt sizes a shown button that has no place yet
  // to fit its text, a measurement thrown away at once.
  group_.Arrange();
  button->show();
}

int TRadioItems::Count() const { return group_.count_; }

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

TRadioGroup::TRadioGroup(QWidget* parent)
    : TControl(new RadioGroupWidget(parent)),
      pages_{Page{new AnswerPage(Widget(), *this), {}}, Page{new AnswerPage(Widget(), *this), {}}} {
  static const bool installed = (InstallRadioGroupSupport(), true);
  (void)installed;
  pages_[1].widget->hide();
}

std::string TRadioGroup::Question() const {
  std::string question;
  for (const TLabel* label : labelledBy_) {
    if (!label->Widget()->isVisibleTo(Widget()->window())) continue;
    if (!question.empty()) question += ' ';
    question += label->Caption();
  }
  return question;
}

QWidget* TRadioGroup::FocusTarget() const {
  if (!Widget()->isVisible() || count_ == 0) return nullptr;
  const int chosen = ItemIndex();
  return Button(chosen == -1 ? 0 : chosen);
}

void TRadioGroup::ChooseNumber(int number) {
  if (!Widget()->isVisible() || number < 1 || number > count_) return;
  QAbstractButton* button = Button(number - 1);
  button->setFocus(Qt::OtherFocusReason);
  button->click();
}

void TRadioGroup::SetCaption(std::string_view text) {
  static_cast<QGroupBox*>(Widget())->setTitle(ToQString(text));
}

void TRadioGroup::SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

int TRadioGroup::ItemIndex() const {
  for (int i = 0; i < count_; ++i)
    if (Button(i)->isChecked()) return i;
  return -1;
}

namespace {

// Qt keeps one button of an exclusive set checked; lift that to clear it.
void Uncheck(const std::vector<QAbstractButton*>& buttons) {
  for (QAbstractButton* button : buttons) {
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
  }
}

}  // namespace

void TRadioGroup::SetItemIndex(int index) {
  ProgramChange change(*this);
  if (index >= 0 && index < count_) {
    Button(index)->setChecked(true);
    return;
  }
  if (ItemIndex() != -1)
    TurnPage(count_);
  else
    Uncheck(pages_[shown_].buttons);
  // A cleared list is a fresh question: the keyboard starts on its first answer,
  // unless the respondent has put the focus on another control.
  QWidget* focus = QApplication::focusWidget();
  if (count_ > 0 && (!focus || focus == Widget()->window() || Widget()->isAncestorOf(focus)))
    Button(0)->setFocus(Qt::OtherFocusReason);
}

// A screen reader speaks the name of a list only when the focus comes into
// it, and the focus stays among the answers from one question to the next.
// So an answered list is put aside and the next question's answers are shown
// on the other page, the first carriedItems with the texts they had here.
// The focus, if it was on this page, goes to the other one's first answer
// before this page is hidden, so that Qt does not look elsewhere for it.
void TRadioGroup::TurnPage(int carriedItems) {
  const int from = shown_;
  const int to = 1 - shown_;
  while (static_cast<int>(pages_[to].buttons.size()) < carriedItems) AddButton(to);
  std::vector<QAbstractButton*>& buttons = pages_[to].buttons;
  Uncheck(buttons);
  for (int i = 0; i < carriedItems; ++i) buttons[i]->setText(pages_[from].buttons[i]->text());
  for (int i = carriedItems; i < static_cast<int>(buttons.size()); ++i) buttons[i]->hide();
  shown_ = to;
  count_ = carriedItems;
  Arrange();
  for (int i = 0; i < carriedItems; ++i) buttons[i]->show();
  pages_[to].widget->show();
  if (carriedItems > 0 && pages_[from].widget->isAncestorOf(QApplication::focusWidget()))
    buttons[0]->setFocus(Qt::OtherFocusReason);
  pages_[from].widget->hide();
}

void TRadioGroup::AddButton(int page) {
  const int index = static_cast<int>(pages_[page].buttons.size());
  auto* button = new AnswerButton(pages_[page].widget);
  QObject::connect(button, &QAbstractButton::toggled, button, [this, page, index](bool checked) {
    ButtonToggled(page, index, checked);
  });
  pages_[page].buttons.push_back(button);
}

void TRadioGroup::ButtonToggled(int page, int index, bool checked) {
  if (!checked || programChanging_ || page != shown_ || index >= count_ || !onClick_) return;
  onClick_(this);
}

// One column, the rows sharing the height below the caption evenly.
void TRadioGroup::Arrange() {
  for (const Page& page : pages_) page.widget->setGeometry(0, 0, Width(), Height());
  if (count_ == 0) return;
  const int textHeight = QFontMetrics(Widget()->font()).height();
  const int space = Height() - textHeight - 5;
  const int rowHeight = space / count_;
  const int topMargin = textHeight + 1 + (space % count_) / 2;
  for (int i = 0; i < count_; ++i)
    Button(i)->setGeometry(4, topMargin + i * rowHeight, std::max(Width() - 10, 0), rowHeight);
}

void TRadioGroup::BoundsChanged() {
  ProgramChange change(*this);
  Arrange();
}

void TRadioItems::Clear() {
  TRadioGroup::ProgramChange change(group_);
  // An answered list is put aside whole: the other page starts empty.
  if (group_.ItemIndex() != -1) {
    group_.TurnPage(0);
    return;
  }
  group_.SetItemIndex(-1);
  for (QAbstractButton* button : group_.pages_[group_.shown_].buttons) button->hide();
  group_.count_ = 0;
}

void TRadioItems::Add(std::string_view text) {
  TRadioGroup::ProgramChange change(group_);
  const int page = group_.shown_;
  if (group_.count_ == static_cast<int>(group_.pages_[page].buttons.size())) group_.AddButton(page);
  QAbstractButton* button = group_.pages_[page].buttons[group_.count_++];
  button->setText(ToQString(text));
  // Placed before it is shown: Qt sizes a shown button that has no place yet
  // to fit its text, a measurement thrown away at once.
  group_.Arrange();
  button->show();
}

int TRadioItems::Count() const { return group_.count_; }

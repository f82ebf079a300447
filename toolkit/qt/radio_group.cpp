// The Qt side of the radio group: a frame with two pages of answer buttons.
#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>

#include <array>
#include <string>
#include <vector>

#include "toolkit/answer_rows.h"
#include "toolkit/controls.h"
#include "toolkit/qt/answer_button.h"
#include "toolkit/qt/qt_text.h"
#include "toolkit/qt/radio_group_widget.h"
#include "toolkit/qt/widgets.h"

// The answers sit on one of two pages that fill the frame; each fresh
// question goes on the other one (see TurnPage).
struct TRadioGroup::TAnswers {
  struct Page {
    QWidget* widget;
    std::vector<QAbstractButton*> buttons;  // created as needed, reused across lists
  };

  TRadioGroup& group;
  std::array<Page, 2> pages;
  int shown = 0;
  int count = 0;
  bool programChanging = false;
  std::string named{};  // the shown page's name as a screen reader was last told it

  QAbstractButton* Button(int index) const { return pages[shown].buttons.at(index); }
  void AddButton(int page);
  void TurnPage(int carriedItems);
  void Arrange();
  void ButtonToggled(int page, int index, bool checked);
  void Rename(bool pageTurned);
};

namespace {

std::vector<TRadioGroup*>& Groups() {
  static std::vector<TRadioGroup*> groups;
  return groups;
}

// Held while the program itself changes the group, so that only the
// respondent's choices reach the click handler, however Qt reports them.
class ProgramChange {
 public:
  explicit ProgramChange(TRadioGroup::TAnswers& answers) : answers_(answers), was_(answers.programChanging) {
    answers_.programChanging = true;
  }
  ~ProgramChange() { answers_.programChanging = was_; }

 private:
  TRadioGroup::TAnswers& answers_;
  bool was_;
};

// Qt keeps one button of an exclusive set checked; lift that to clear it.
void Uncheck(const std::vector<QAbstractButton*>& buttons) {
  for (QAbstractButton* button : buttons) {
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
  }
}

}  // namespace

QAbstractButton* AnswerButtonOf(const TRadioGroup* group, int index) { return group->Answers().Button(index); }

TRadioGroup::TRadioGroup(TNativeHandle parent) : TControl(new RadioGroupWidget(static_cast<QWidget*>(parent))) {
  static const bool installed = (InstallRadioGroupSupport(), true);
  (void)installed;
  QWidget* frame = WidgetOf(this);
  answers_.reset(new TAnswers{*this, {{{new AnswerPage(frame, *this), {}}, {new AnswerPage(frame, *this), {}}}}});
  answers_->pages[1].widget->hide();
  Groups().push_back(this);
}

TRadioGroup::~TRadioGroup() { std::erase(Groups(), this); }

// A screen reader keeps the names it has been told (Orca 48 does), and a
// page's is the question shown above it, read when asked for: so it is told
// each new one, and a page brought up again is told the question it now has.
void TRadioGroup::TAnswers::Rename(bool pageTurned) {
  std::string name = group.Question();
  if (!pageTurned && name == named) return;
  named = std::move(name);
  QAccessibleEvent renamed(pages[shown].widget, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
}

void RenameAnswerLists() {
  for (TRadioGroup* group : Groups()) group->Answers().Rename(false);
}

void TRadioGroup::FocusAnswer(int index, TFocusCause cause) {
  answers_->Button(index)->setFocus(cause == TFocusCause::Forward    ? Qt::TabFocusReason
                                    : cause == TFocusCause::Backward ? Qt::BacktabFocusReason
                                                                     : Qt::OtherFocusReason);
}

void TRadioGroup::PressAnswer(int index) { answers_->Button(index)->click(); }

void TRadioGroup::SetCaption(std::string_view text) { static_cast<QGroupBox*>(WidgetOf(this))->setTitle(ToQString(text)); }

int TRadioGroup::ItemIndex() const {
  for (int i = 0; i < answers_->count; ++i)
    if (answers_->Button(i)->isChecked()) return i;
  return -1;
}

void TRadioGroup::ShowChosen(int index) {
  ProgramChange change(*answers_);
  if (index >= 0)
    answers_->Button(index)->setChecked(true);
  else if (ItemIndex() != -1)
    answers_->TurnPage(answers_->count);
  else
    Uncheck(answers_->pages[answers_->shown].buttons);
}

// A screen reader speaks the name of a list only when the focus comes into
// it, and the focus stays among the answers from one question to the next.
// So an answered list is put aside and the next question's answers are shown
// on the other page, the first carriedItems with the texts they had here.
// The focus, if it was on this page, goes to the other one's first answer
// before this page is hidden, so that Qt does not look elsewhere for it.
void TRadioGroup::TAnswers::TurnPage(int carriedItems) {
  const int from = shown;
  const int to = 1 - shown;
  while (static_cast<int>(pages[to].buttons.size()) < carriedItems) AddButton(to);
  std::vector<QAbstractButton*>& buttons = pages[to].buttons;
  Uncheck(buttons);
  for (int i = 0; i < carriedItems; ++i) buttons[i]->setText(pages[from].buttons[i]->text());
  for (int i = carriedItems; i < static_cast<int>(buttons.size()); ++i) buttons[i]->hide();
  shown = to;
  count = carriedItems;
  Rename(true);
  Arrange();
  for (int i = 0; i < carriedItems; ++i) buttons[i]->show();
  pages[to].widget->show();
  if (carriedItems > 0 && pages[from].widget->isAncestorOf(QApplication::focusWidget()))
    buttons[0]->setFocus(Qt::OtherFocusReason);
  pages[from].widget->hide();
}

void TRadioGroup::TAnswers::AddButton(int page) {
  const int index = static_cast<int>(pages[page].buttons.size());
  auto* button = new AnswerButton(pages[page].widget);
  QObject::connect(button, &QAbstractButton::toggled, button,
                   [this, page, index](bool checked) { ButtonToggled(page, index, checked); });
  pages[page].buttons.push_back(button);
}

void TRadioGroup::TAnswers::ButtonToggled(int page, int index, bool checked) {
  if (checked && !programChanging && page == shown) group.AnswerPressed(index);
}

void TRadioGroup::TAnswers::Arrange() {
  for (const Page& page : pages) page.widget->setGeometry(0, 0, group.Width(), group.Height());
  if (count == 0) return;
  const int textHeight = QFontMetrics(WidgetOf(&group)->font()).height();
  for (int i = 0; i < count; ++i) {
    const TAnswerRow row = AnswerRow(i, count, group.Width(), group.Height(), textHeight);
    Button(i)->setGeometry(row.Left, row.Top, row.Width, row.Height);
  }
}

void TRadioGroup::BoundsChanged() {
  ProgramChange change(*answers_);
  answers_->Arrange();
}

void TRadioItems::Clear() {
  TRadioGroup::TAnswers& answers = group_.Answers();
  ProgramChange change(answers);
  // An answered list is put aside whole: the other page starts empty.
  if (group_.ItemIndex() != -1) {
    answers.TurnPage(0);
    return;
  }
  group_.SetItemIndex(-1);
  for (QAbstractButton* button : answers.pages[answers.shown].buttons) button->hide();
  answers.count = 0;
}

void TRadioItems::Add(std::string_view text) {
  TRadioGroup::TAnswers& answers = group_.Answers();
  ProgramChange change(answers);
  const int page = answers.shown;
  if (answers.count == static_cast<int>(answers.pages[page].buttons.size())) answers.AddButton(page);
  QAbstractButton* button = answers.pages[page].buttons[answers.count++];
  button->setText(ToQString(text));
  // Placed before it is shown: Qt sizes a shown button that has no place yet
  // to fit its text, a measurement thrown away at once.
  answers.Arrange();
  button->show();
}

int TRadioItems::Count() const { return group_.Answers().count; }

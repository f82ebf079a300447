// The interview without a mouse: digits, arrows, Space, Enter and Tab, and
// what a screen reader is told.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include "questionnaire/grouped_questions.h"
#include "questionnaire/sequencer.h"
#include "scoring/responses.h"
#include "tests/program.h"
#include "toolkit/qt/widgets.h"

namespace {

// The key goes to the form's window, so it reaches whichever widget has focus, as a real key press
// would.
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(WidgetOf(Form1)->windowHandle(), key, modifiers);
}

QWidget* Focus() { return QApplication::focusWidget(); }

// A missing interface is recorded as a failure, and the pointer is still returned.
QAccessibleInterface* Accessible(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  EXPECT_NE(accessible, nullptr);
  return accessible;
}

// What holds the shown answers, as a screen reader meets it on the way in.
QAccessibleInterface* List() { return Accessible(ShownAnswers().at(0))->parent(); }

}  // namespace

// ExampleAnswers gives one answer code per screen, in order, so the loop walks the whole
// interview.
TEST(Keyboard, WholeInterviewByDigitsAndEnterReachesTheResults) {
  StartProgram();
  int screen = 0;
  for (int code : ExampleAnswers) {
    SCOPED_TRACE(testing::Message() << "screen " << screen + 1);
    const auto answers = ShownAnswers();
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(Focus(), answers[0]) << "a new screen starts on its first answer";
    // No answer is chosen when a screen first appears.
    EXPECT_EQ(Form1->RG1->ItemIndex(), -1);
    Key(Qt::Key_Return);  // a hidden Next takes no key
    // Enter before any choice must leave the same answers on display.
    ASSERT_EQ(ShownAnswers(), answers);
    // Digit key N chooses answer N, which is radio index N-1.
    Key(static_cast<Qt::Key>(Qt::Key_0 + code));
    EXPECT_EQ(Form1->RG1->ItemIndex(), code - 1);
    // The main Enter and the keypad's take turns.
    if (screen % 2)
      Key(Qt::Key_Enter, Qt::KeypadModifier);
    else
      Key(Qt::Key_Return);
    ++screen;
  }
  // Step 12 is where the results are shown; the checks below read the scores the example answers
  // give.
  EXPECT_EQ(Step, 12);
  const QString memo = static_cast<QPlainTextEdit*>(WidgetOf(Form1->Memo1))->toPlainText();
  EXPECT_TRUE(memo.contains("General Health (GH)          =  77"));
  EXPECT_TRUE(memo.contains("Mental Health (MH)           =  80"));
  EXPECT_TRUE(WidgetOf(Form1)->windowTitle().endsWith(QString::fromUtf8(" - Результаты")));
}

TEST(Keyboard, DigitsBeyondTheListArrowsAndSpace) {
  StartProgram();
  // Answer 1 on two screens reaches step 3, whose list has three answers.
  for (int i = 0; i < 2; ++i) {
    Key(Qt::Key_1);
    Key(Qt::Key_Return);
  }
  ASSERT_EQ(Step, 3);  // three answers
  // 0, 4 and 9 are outside a three-answer list: nothing is recorded, and Next stays hidden.
  for (Qt::Key key : {Qt::Key_0, Qt::Key_4, Qt::Key_9}) Key(key);
  EXPECT_EQ(Responses.Answers3[1], 0);
  EXPECT_FALSE(WidgetOf(Form1->Button2)->isVisible());

  Key(Qt::Key_Space);  // the focused first answer
  EXPECT_EQ(Responses.Answers3[1], 1);
  EXPECT_TRUE(WidgetOf(Form1->Button2)->isVisible());
  // Arrow keys move the choice and record it straight away, 1 to 2 to 3, then back to 2.
  Key(Qt::Key_Down);
  EXPECT_EQ(Responses.Answers3[1], 2);
  Key(Qt::Key_Down);
  EXPECT_EQ(Responses.Answers3[1], 3);
  Key(Qt::Key_Up);
  EXPECT_EQ(Responses.Answers3[1], 2);
  // The keypad's 2 chooses answer 2, which is already chosen, so the value stays the same.
  Key(Qt::Key_2, Qt::KeypadModifier);
  EXPECT_EQ(Responses.Answers3[1], 2);
  EXPECT_EQ(Responses.Answers3[2], 0) << "only the screen on display";
}

TEST(Keyboard, TabFollowsTheWindowsTabOrder) {
  StartProgram();
  // Choosing by digit also moves focus to the chosen answer.
  Key(Qt::Key_3);
  ASSERT_EQ(Focus(), ShownAnswers()[2]);
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focus(), WidgetOf(Form1->Button1));
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focus(), ShownAnswers()[2]) << "back to the list, on its chosen answer";
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focus(), WidgetOf(Form1->Button1));
  Key(Qt::Key_Space);  // the focused Next, pressed
  EXPECT_EQ(Step, 2);
  EXPECT_EQ(Focus(), ShownAnswers()[0]);
  // On step 2 nothing is answered yet, so Next is hidden and Tab has nowhere else to go.
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focus(), ShownAnswers()[0]) << "no other control to go to";
}

// Checks the role and name a screen reader gets for the question, the answer group, an answer, the
// list and Next, before and after answering.
TEST(ScreenReader, ControlsTellTheirRoleAndTextAndTheListItsQuestion) {
  StartProgram();
  QAccessibleInterface* question = Accessible(WidgetOf(Form1->L1));
  EXPECT_EQ(question->role(), QAccessible::StaticText);
  EXPECT_EQ(question->text(QAccessible::Name), Utf(QuestionText[1].View()));
  QAccessibleInterface* group = Accessible(WidgetOf(Form1->RG1));
  EXPECT_EQ(group->role(), QAccessible::Grouping);
  EXPECT_EQ(group->text(QAccessible::Name), QString::fromUtf8("Выберите ответ"));
  QAccessibleInterface* first = Accessible(ShownAnswers()[0]);
  EXPECT_EQ(first->role(), QAccessible::RadioButton);
  EXPECT_EQ(first->text(QAccessible::Name).trimmed(), QString::fromUtf8("(1) Отличное"));
  EXPECT_EQ(List()->role(), QAccessible::List);
  EXPECT_EQ(List()->text(QAccessible::Name), Utf(QuestionText[1].View()));
  // The list sits inside the group, so the group's name is heard before the question.
  EXPECT_EQ(List()->parent(), group);

  AnswerAll(std::array{2, 3});
  ASSERT_EQ(Step, 3);
  // On a screen with sub-items, the list's name joins the question to the current sub-item's text.
  EXPECT_EQ(List()->text(QAccessible::Name),
            Utf(QuestionText[3].View()) + " " + Utf(ItemText3[1].View()));
  QAccessibleInterface* next = Accessible(WidgetOf(Form1->Button2));
  EXPECT_EQ(next->role(), QAccessible::Button);
  EXPECT_EQ(next->text(QAccessible::Name), QString::fromUtf8("Далее"));
  // Next stays invisible to the screen reader until an answer is chosen.
  EXPECT_TRUE(next->state().invisible);

  // Chosen through the accessibility action: recorded, and Next shown.
  Accessible(ShownAnswers()[1])->actionInterface()->doAction(
      QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(Responses.Answers3[1], 2);
  EXPECT_FALSE(next->state().invisible);
  next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QTest::qWait(200);  // the press animates before it clicks
  // The press moved on to the second sub-item.
  EXPECT_EQ(Item3, 2);
  EXPECT_EQ(Responses.Answers3[2], 0) << "the program's own changes record nothing";
  EXPECT_TRUE(next->state().invisible);

  AnswerAll(std::array{3, 3, 3, 3, 3, 3, 3, 3, 3});
  ASSERT_EQ(Step, 4);
  AnswerAll(std::array{2, 2, 2, 2, 1, 2, 2});
  ASSERT_EQ(Step, 6);
  EXPECT_EQ(List()->text(QAccessible::Name), Utf(QuestionText[6].View()))
      << "the sub-item's frame is hidden on a single question";
  AnswerAll(std::array{2, 4, 1, 3, 5, 6, 2, 3, 5, 4, 3, 4, 3, 4, 2, 4, 2});
  QAccessibleInterface* memo = Accessible(WidgetOf(Form1->Memo1));
  EXPECT_EQ(memo->role(), QAccessible::EditableText);
  EXPECT_TRUE(memo->textInterface()->text(0, memo->textInterface()->characterCount())
                  .contains("Bodily Pain (BP)                  =  61"));
}

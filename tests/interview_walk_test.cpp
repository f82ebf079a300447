// One respondent through all 36 screens by real clicks, checking each screen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "questionnaire/grouped_questions.h"
#include "questionnaire/sequencer.h"
#include "scoring/responses.h"
#include "tests/program.h"
#include "toolkit/qt/widgets.h"

namespace {

QString LabelText(TLabel* label) { return static_cast<QLabel*>(WidgetOf(label))->text(); }

}  // namespace

TEST(InterviewWalk, EveryScreenShowsItsTextsAndRecordsWhatIsShown) {
  StartProgram();
  const std::vector<Screen> screens = AllScreens();
  ASSERT_EQ(screens.size(), 36u);
  EXPECT_EQ(Snapshot(), (std::array<Code, 36>{})) << "nothing recorded before any answer";

  for (int offset = 0; offset < 36; ++offset) {
    const Screen& screen = screens[offset];
    SCOPED_TRACE(testing::Message() << "question " << screen.Question << " item " << screen.Item);
    const GroupedQuestion* group = GroupOf(screen.Question);
    const bool grouped = group != nullptr;
    TButton* next = grouped ? Form1->Button2 : Form1->Button1;
    TButton* other = grouped ? Form1->Button1 : Form1->Button2;

    EXPECT_EQ(Step, screen.Question);
    EXPECT_EQ(LabelText(Form1->L1), Utf(QuestionText[screen.Question].View()));
    EXPECT_EQ(WidgetOf(Form1->Box2)->isVisible(), grouped);
    EXPECT_EQ(WidgetOf(Form1->RG1)->geometry().topLeft(), QPoint(72, grouped ? 128 : 64));
    if (grouped) {
      EXPECT_EQ(group->Item, screen.Item);
      EXPECT_EQ(LabelText(Form1->L2), Utf(group->Texts[screen.Item - 1].View()));
      EXPECT_EQ(WidgetOf(Form1->Box2)->geometry().topLeft(), QPoint(10, 64));
    }

    // Numbered answers, nothing chosen, no Next on arrival.
    const auto answers = ShownAnswers();
    const AnswerList& list = *AnswerListOf[screen.Question];
    const int filled = AnswerCount(screen.Question);
    ASSERT_EQ(static_cast<int>(answers.size()), filled);
    for (int n = 1; n <= filled; ++n) {
      EXPECT_EQ(answers[n - 1]->text(),
                QString(" (%1) ").arg(n) + Utf(list.Slots[n].View()));
      EXPECT_FALSE(answers[n - 1]->isChecked());
    }
    EXPECT_EQ(Form1->RG1->ItemIndex(), -1);
    EXPECT_FALSE(WidgetOf(next)->isVisible());
    EXPECT_FALSE(WidgetOf(other)->isVisible());

    // Next cannot be reached before an answer: a click where it stands does nothing.
    ClickControl(next);
    EXPECT_EQ(Step, screen.Question);

    // A first choice, then the last one: only this screen's field changes, to
    // the number shown in front of the label chosen.
    ASSERT_EQ(ShownField(), offset);
    for (int n : {1, filled}) {
      const auto before = Snapshot();
      ClickAnswer(n);
      auto after = Snapshot();
      EXPECT_EQ(after[offset], n);
      after[offset] = before[offset];
      EXPECT_EQ(after, before) << "no other field touched";
      EXPECT_TRUE(WidgetOf(next)->isVisible());
      EXPECT_FALSE(WidgetOf(other)->isVisible());
    }
    ClickControl(next);
    EXPECT_FALSE(WidgetOf(next)->isVisible());
  }

  EXPECT_EQ(Step, 12);
  for (Code code : Snapshot()) EXPECT_GT(code, 0);
  EXPECT_EQ(Item3, 10);
  EXPECT_EQ(Item4, 4);
  EXPECT_EQ(Item5, 3);
  EXPECT_EQ(Item9, 9);
  EXPECT_EQ(Item11, 4);

  // Nothing moves on after the last screen.
  const QImage finished = WidgetOf(Form1)->grab().toImage();
  const auto recorded = Snapshot();
  for (QPoint at : {QPoint(20, 280), QPoint(197, 264), QPoint(390, 10), QPoint(30, 150)})
    ClickAt(WidgetOf(Form1), at);
  EXPECT_EQ(Step, 12);
  EXPECT_EQ(Snapshot(), recorded);
  EXPECT_FALSE(WidgetOf(Form1->Button1)->isVisible());
  EXPECT_FALSE(WidgetOf(Form1->Button2)->isVisible());
  EXPECT_EQ(WidgetOf(Form1)->grab().toImage(), finished);
}

// Next of a single question stands over an answer of the grouped question
// after it: the second click of a double click on Next must not choose it.
TEST(InterviewWalk, DoubleClickOnNextChoosesNothingOnTheScreenItBringsUp) {
  StartProgram();
  AnswerAll(std::array{1});
  ClickAnswer(1);
  QWidget* next = WidgetOf(Form1->Button1);
  const QPoint at = next->geometry().center();
  QTest::mouseDClick(WidgetOf(Form1)->windowHandle(), Qt::LeftButton, {}, at);
  ASSERT_EQ(Step, 3);
  ASSERT_TRUE(WidgetOf(Form1->RG1)->geometry().contains(at)) << "an answer lies under the pointer";
  EXPECT_EQ(Responses.Answers3[1], 0);
  EXPECT_EQ(Form1->RG1->ItemIndex(), -1);
  EXPECT_FALSE(WidgetOf(Form1->Button2)->isVisible());
  // A double click on an answer itself still chooses it.
  QAbstractButton* answer = ShownAnswers()[1];
  QTest::mouseDClick(WidgetOf(Form1)->windowHandle(), Qt::LeftButton, {},
                     answer->mapTo(WidgetOf(Form1), QPoint(8, answer->height() / 2)));
  EXPECT_EQ(Responses.Answers3[1], 2);
}

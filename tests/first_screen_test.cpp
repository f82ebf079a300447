// The window as the respondent first sees it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include "questionnaire/sequencer.h"
#include "scoring/responses.h"
#include "tests/program.h"
#include "toolkit/qt/widgets.h"

// Checks the window on start: its title, size and position, that question 1 alone is visible, and
// that nothing is chosen yet.
TEST(FirstScreen, HoldsQuestionOneWithNothingChosenAndNoNext) {
  StartProgram();
  QWidget* window = WidgetOf(Form1);
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Методика оценки Качества Жизни \"SF-36\""));
  // The title is 38 characters long, its quotation marks included.
  EXPECT_EQ(window->windowTitle().size(), 38);
  // The outer size, frame included, whatever frame the platform draws, and
  // never less client area than every control needs.
  const QSize frame = ExpectedFrameSize();
  EXPECT_EQ(window->frameGeometry().size(), frame);
  EXPECT_GE(window->width(), 398);
  EXPECT_GE(window->height(), 279);
  // Centred on the primary screen by its frame: left = (screen width - frame width) / 2, in
  // integer division.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(window->frameGeometry().topLeft(),
            QPoint((screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 2));

  EXPECT_EQ(Step, 1);
  EXPECT_TRUE(WidgetOf(Form1->Box1)->isVisible());
  EXPECT_TRUE(WidgetOf(Form1->L1)->isVisible());
  EXPECT_TRUE(WidgetOf(Form1->RG1)->isVisible());
  // Hidden controls still keep their positions and sizes, so each is checked even while it is not
  // shown.
  EXPECT_EQ(WidgetOf(Form1->RG1)->geometry(), QRect(72, 64, 273, 121));
  EXPECT_FALSE(WidgetOf(Form1->Box2)->isVisible());
  EXPECT_FALSE(WidgetOf(Form1->Button1)->isVisible());
  EXPECT_FALSE(WidgetOf(Form1->Button2)->isVisible());
  EXPECT_FALSE(WidgetOf(Form1->Memo1)->isVisible());
  EXPECT_EQ(WidgetOf(Form1->Memo1)->geometry(), QRect(176, 88, 289, 185));
  EXPECT_EQ(WidgetOf(Form1->Button1)->geometry(), QRect(160, 188, 75, 17));
  EXPECT_EQ(WidgetOf(Form1->Button2)->geometry(), QRect(160, 256, 75, 17));

  const auto answers = ShownAnswers();
  const char* expected[] = {" (1) Отличное", " (2) Очень хорошее", " (3) Хорошее",
                            " (4) Посредственное", " (5) Плохое"};
  ASSERT_EQ(answers.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(answers[i]->text(), QString::fromUtf8(expected[i]));
    EXPECT_FALSE(answers[i]->isChecked());
  }
  // No answer is chosen in the group, and the record still holds 0 for question 1.
  EXPECT_EQ(Form1->RG1->ItemIndex(), -1);
  EXPECT_EQ(Responses.Answer1, 0);
}

// The code field and the line under it are made only for a recorded interview.
TEST(FirstScreen, MakesNoneOfWhatOnlyARecordingShows) {
  StartProgram();
  EXPECT_EQ(Form1->Edit1, nullptr);
  EXPECT_EQ(Form1->Label4, nullptr);
  EXPECT_TRUE(WidgetOf(Form1)->findChildren<QLineEdit*>().isEmpty());
  // The first screen has exactly three labels and no edit field.
  EXPECT_EQ(WidgetOf(Form1)->findChildren<QLabel*>().size(), 3) << "Label3, L1 and L2";
}

TEST(FirstScreen, Label3IsNeverDrawnNorClicked) {
  StartProgram();
  QWidget* label = WidgetOf(Form1->Label3);
  // The label is anchored to a bottom edge that lies above it, so its height is negative and its
  // widget's is 0.
  EXPECT_LT(Form1->Label3->Height(), 0) << "anchored to the bottom of a shorter client area";
  EXPECT_EQ(label->height(), 0);
  EXPECT_TRUE(label->visibleRegion().isEmpty());
  // A click where the label stood at design time reaches nothing that starts anything.
  ClickAt(WidgetOf(Form1), QPoint(356, 150));
  ClickAt(WidgetOf(Form1), QPoint(350, 144));
  EXPECT_EQ(Step, 1);
  // The widget at the design-time spot is not the label.
  EXPECT_EQ(WidgetOf(Form1)->childAt(356, 150) == label, false);
  // Run again, the start routine finds the interview started and does nothing.
  Form1->Label3Click(Form1);
  EXPECT_EQ(Step, 1);
  EXPECT_EQ(ShownAnswers().size(), 5u);
}

// Answering and pressing Button1 twice, then answering once more, is what brings Button2 into
// view, as the assertion checks.
TEST(FirstScreen, HoveringButton2BringsUpItsTooltip) {
  StartProgram();
  for (int i = 0; i < 2; ++i) {
    ClickAnswer(1);
    ClickControl(Form1->Button1);
  }
  ClickAnswer(1);
  QWidget* button = WidgetOf(Form1->Button2);
  ASSERT_TRUE(button->isVisible());
  const QPoint middle = button->rect().center();
  QTest::mouseMove(button, middle);
  // The tooltip event is sent directly instead of waiting out the hover delay; Button1 must have
  // no tooltip of its own.
  QHelpEvent hover(QEvent::ToolTip, middle, button->mapToGlobal(middle));
  QCoreApplication::sendEvent(button, &hover);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), "Button2");
  EXPECT_TRUE(WidgetOf(Form1->Button1)->toolTip().isEmpty());
}

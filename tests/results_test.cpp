// The worked example answered through the window, ending on the results.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>

#include "questionnaire/sequencer.h"
#include "tests/program.h"
#include "toolkit/qt/widgets.h"

TEST(Results, ExampleRespondentSeesTheDesignedMemo) {
  StartProgram();
  // The title is captured before answering so that the results suffix can be checked against it.
  const QString title = WidgetOf(Form1)->windowTitle();
  AnswerAll(ExampleAnswers);

  // Step 12 is the results step that the window reaches after the last answer.
  EXPECT_EQ(Step, 12);
  auto* memo = static_cast<QPlainTextEdit*>(WidgetOf(Form1->Memo1));
  const QStringList expected = {
      "",
      "General Health (GH)          =  77",
      "Physical Functioning (PF)  =  95",
      "Role-Physical (RP)             =  100",
      "Role-Emotional (RE)          =  67",
      "Social Functioning (SF)      =  63",
      "Bodily Pain (BP)                  =  61",
      "Vitality (VT)                         =  60",
      "Mental Health (MH)           =  80",
  };
  // Written once: a second run would have appended the figures again.
  EXPECT_EQ(memo->toPlainText().split('\n'), expected);
  EXPECT_TRUE(memo->isVisible());
  // The memo keeps a fixed position and size on the results.
  EXPECT_EQ(memo->geometry(), QRect(75, 30, 289, 185));
  EXPECT_EQ(WidgetOf(Form1)->windowTitle(), title + QString::fromUtf8(" - Результаты"));

  // Every question, frame and button control is hidden once the results show.
  for (TControl* gone : std::initializer_list<TControl*>{Form1->Box1, Form1->L1, Form1->Box2,
                                                         Form1->L2, Form1->RG1, Form1->Button1,
                                                         Form1->Button2})
    EXPECT_FALSE(WidgetOf(gone)->isVisible());
  // No answer options remain on screen.
  EXPECT_TRUE(ShownAnswers().empty());
}

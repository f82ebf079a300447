// One respondent who does anything at all: a seeded stream of random real
// events, with the interview's promises checked after every one. The seed
// comes from SF36_SEED; tests/random_sessions.sh runs many, one per process.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <random>

#include "questionnaire/grouped_questions.h"
#include "questionnaire/sequencer.h"
#include "scoring/responses.h"
#include "scoring/scores.h"
#include "tests/independent_scorer.h"
#include "tests/program.h"
#include "toolkit/qt/widgets.h"

namespace {

// The largest code of each field, in record order.
std::array<int, 36> Limits() {
  // AllScreens runs in record order, so limits[i] bounds field i of Snapshot.
  std::array<int, 36> limits{};
  int i = 0;
  for (const Screen& s : AllScreens()) limits[i++] = AnswerCount(s.Question);
  return limits;
}

// The first twelve entries are the digits, Return and Enter, which Act picks two times in three.
const Qt::Key Keys[] = {Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                        Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_Return,
                        Qt::Key_Enter, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Backtab,
                        Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right,
                        Qt::Key_Escape, Qt::Key_A, Qt::Key_Q, Qt::Key_Z};

// The same seed always gives the same event stream. Each Act sends exactly one event and returns a
// description of it for the failure trace.
class Respondent {
 public:
  explicit Respondent(unsigned seed) : random_(seed) {}

  std::string Act() {
    QWindow* window = WidgetOf(Form1)->windowHandle();
    // Values 0–34 give a mouse event, 35–89 a key and 90–99 an accessibility action.
    const int kind = Pick(100);
    if (kind < 35) {
      // The point can be anywhere in the window, so it often misses every control.
      const QPoint at(Pick(WidgetOf(Form1)->width()), Pick(WidgetOf(Form1)->height()));
      if (Pick(10) == 0) {
        QTest::mouseDClick(window, Qt::LeftButton, {}, at);
        return "double click " + Where(at);
      }
      QTest::mouseClick(window, Qt::LeftButton, {}, at);
      return "click " + Where(at);
    }
    if (kind < 90) {
      // Digits and Enter most often, so that many sessions reach the results.
      const int pick = Pick(3) ? Pick(12) : Pick(static_cast<int>(std::size(Keys)));
      const Qt::Key key = Keys[pick];
      // Enter is sent with the keypad modifier and Backtab with Shift, as a keyboard produces
      // them.
      const auto modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier
                             : key == Qt::Key_Backtab ? Qt::ShiftModifier
                                                      : Qt::NoModifier;
      QTest::keyClick(window, key, modifiers);
      return "key " + QKeySequence(key).toString().toStdString();
    }
    // An assistive technology's action on an answer or a button, hidden or not.
    std::vector<QWidget*> targets = {WidgetOf(Form1->Button1), WidgetOf(Form1->Button2)};
    for (int i = 0; i < Form1->RG1->Items().Count(); ++i) targets.push_back(AnswerButtonOf(Form1->RG1, i));
    QWidget* target = targets[Pick(static_cast<int>(targets.size()))];
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(target);
    const bool isPush = qobject_cast<QPushButton*>(target) != nullptr;
    // Push buttons take the press action and answer buttons take the toggle action.
    accessible->actionInterface()->doAction(isPush ? QAccessibleActionInterface::pressAction()
                                                   : QAccessibleActionInterface::toggleAction());
    return "accessibility action on " + accessible->text(QAccessible::Name).toStdString();
  }

 private:
  // Pick returns a uniform value from 0 to below - 1, so below must be at least 1.
  int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
  static std::string Where(QPoint at) {
    return std::to_string(at.x()) + "," + std::to_string(at.y());
  }

  std::mt19937 random_;
};

// Every field must be answered. Each of the eight scores must lie in 0–100, and its value must
// equal the independent numerator over denominator, with the displayed figure being that fraction
// rounded up.
void ExpectResults() {
  for (Code code : Snapshot()) ASSERT_GT(code, 0);
  const auto exact = ScoreIndependently(Responses);
  const TScore* shown[] = {&Scores.GH, &Scores.PF, &Scores.RP, &Scores.RE,
                           &Scores.SF, &Scores.BP, &Scores.VT, &Scores.MH};
  const QStringList labels = {"General Health (GH)          =  ", "Physical Functioning (PF)  =  ",
                              "Role-Physical (RP)             =  ", "Role-Emotional (RE)          =  ",
                              "Social Functioning (SF)      =  ", "Bodily Pain (BP)                  =  ",
                              "Vitality (VT)                         =  ", "Mental Health (MH)           =  "};
  // The memo must hold an empty first line and then one line per scale, label and figure. A second
  // run of the completion action would add lines and fail the comparison.
  QStringList expected = {""};
  for (int i = 0; i < 8; ++i) {
    ASSERT_GE(shown[i]->Value(), 0);
    ASSERT_LE(shown[i]->Value(), 100);
    ASSERT_EQ(shown[i]->DisplayFigure(), exact[i].Ceiling());
    ASSERT_DOUBLE_EQ(shown[i]->Value(), static_cast<double>(exact[i].Numerator) / exact[i].Denominator);
    expected << labels[i] + QString::number(exact[i].Ceiling());
  }
  // One run of the completion action: each figure and the suffix once.
  ASSERT_EQ(static_cast<QPlainTextEdit*>(WidgetOf(Form1->Memo1))->toPlainText().split('\n'), expected);
  ASSERT_EQ(WidgetOf(Form1)->windowTitle(),
            QString::fromUtf8("Методика оценки Качества Жизни \"SF-36\" - Результаты"));
  ASSERT_TRUE(WidgetOf(Form1->Memo1)->isVisible());
}

}  // namespace

TEST(RandomInput, Session) {
  // With SF36_SEED unset or not a number, the seed reads as 0.
  const unsigned seed = qEnvironmentVariableIntValue("SF36_SEED");
  RecordProperty("seed", static_cast<int>(seed));
  StartProgram();
  Respondent respondent(seed);
  const std::array<int, 36> limits = Limits();

  int event = 0;
  // The session ends after 2000 events or on reaching step 12, the results.
  while (event < 2000 && Step < 12) {
    ++event;
    const int stepBefore = Step;
    const int fieldBefore = ShownField();
    const auto before = Snapshot();
    const std::string what = respondent.Act();
    SCOPED_TRACE(testing::Message() << "seed " << seed << ", event " << event << ": " << what);

    // One event may advance the interview by at most one step and never move it back.
    ASSERT_TRUE(Step == stepBefore || Step == stepBefore + 1) << int(stepBefore) << " to " << int(Step);
    const auto after = Snapshot();
    for (int i = 0; i < 36; ++i) {
      ASSERT_LE(after[i], limits[i]) << "field " << i;
      // Only the field on display before the event may change. When that was -1, off the
      // interview, no field may change.
      if (i != fieldBefore) {
        ASSERT_EQ(after[i], before[i]) << "field " << i << " is not on display";
      }
    }
    const bool next1 = WidgetOf(Form1->Button1)->isVisible();
    const bool next2 = WidgetOf(Form1->Button2)->isVisible();
    // The two Next buttons are never shown together. Button2 belongs to grouped questions.
    ASSERT_FALSE(next1 && next2);
    if (next1 || next2) {
      const int field = ShownField();
      ASSERT_NE(field, -1);
      ASSERT_NE(after[field], 0) << "Next shown on a screen without an answer";
      ASSERT_EQ(next2, GroupOf(Step) != nullptr) << "the other screen kind's Next";
    }
  }
  // Results are checked only when reached; otherwise the session just reports where it stopped.
  if (Step == 12) ExpectResults();
  std::printf("session %u: %d events, %s\n", seed, event,
              Step == 12 ? "reached the results" : ("stopped at question " + std::to_string(Step)).c_str());
}

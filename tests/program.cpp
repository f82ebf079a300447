#include "tests/program.h"

#include <QTest>
#include <gtest/gtest.h>

#include "questionnaire/grouped_questions.h"
#include "toolkit/application.h"
#include "toolkit/qt_text.h"

void StartProgram() {
  Application->Initialize();
  Application->CreateForm(Form1);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1->Widget()));
}

QString Utf(std::string_view cp1251Text) { return ToQString(cp1251Text); }

std::vector<QAbstractButton*> ShownAnswers() {
  std::vector<QAbstractButton*> shown;
  for (int i = 0; i < Form1->RG1->Items().Count(); ++i) {
    QAbstractButton* button = Form1->RG1->Button(i);
    if (button->isVisible()) shown.push_back(button);
  }
  return shown;
}

void ClickAt(QWidget* window, QPoint at) {
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
}

void ClickAnswer(int number) {
  QAbstractButton* button = ShownAnswers().at(number - 1);
  // Over the round indicator, which is always inside the button's hit area.
  ClickAt(Form1->Widget(), button->mapTo(Form1->Widget(), QPoint(8, button->height() / 2)));
}

void ClickControl(TControl* control) {
  QWidget* widget = control->Widget();
  ClickAt(Form1->Widget(), widget->mapTo(Form1->Widget(), widget->rect().center()));
}

std::vector<Screen> AllScreens() {
  std::vector<Screen> screens;
  for (int question = 1; question <= 11; ++question) {
    if (const GroupedQuestion* group = GroupOf(question)) {
      for (int item = 1; item <= static_cast<int>(group->Texts.size()); ++item)
        screens.push_back({question, item});
    } else {
      screens.push_back({question, 0});
    }
  }
  return screens;
}

const std::array<int, 36> ExampleAnswers = {
    2,                             // 1
    3,                             // 2
    2, 3, 3, 3, 3, 3, 3, 3, 3, 3,  // 3
    2, 2, 2, 2,                    // 4
    1, 2, 2,                       // 5
    2,                             // 6
    4,                             // 7
    1,                             // 8
    3, 5, 6, 2, 3, 5, 4, 3, 4,     // 9
    3,                             // 10
    4, 2, 4, 2,                    // 11
};

void AnswerAll(std::span<const int> codes) {
  for (int code : codes) {
    ClickAnswer(code);
    ClickControl(Form1->Button1->Visible() ? static_cast<TControl*>(Form1->Button1)
                                           : Form1->Button2);
  }
}

#include "tests/real_events.h"

#include <QTest>

#include "toolkit/qt/widgets.h"

void ClickAt(QWidget* window, QPoint at) {
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
}

std::vector<QAbstractButton*> ShownAnswers() {
  std::vector<QAbstractButton*> shown;
  for (int i = 0; i < Form1->RG1->Items().Count(); ++i) {
    QAbstractButton* button = AnswerButtonOf(Form1->RG1, i);
    if (button->isVisible()) shown.push_back(button);
  }
  return shown;
}

void ClickAnswer(int number) {
  QAbstractButton* button = ShownAnswers().at(number - 1);
  // Over the round indicator, which is always inside the button's hit area.
  ClickAt(WidgetOf(Form1), button->mapTo(WidgetOf(Form1), QPoint(8, button->height() / 2)));
}

void ClickControl(TControl* control) {
  QWidget* widget = WidgetOf(control);
  ClickAt(WidgetOf(Form1), widget->mapTo(WidgetOf(Form1), widget->rect().center()));
}

void AnswerScreen(int number) {
  ClickAnswer(number);
  ClickControl(Form1->Button1->Visible() ? static_cast<TControl*>(Form1->Button1)
                                         : Form1->Button2);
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

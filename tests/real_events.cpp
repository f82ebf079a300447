/*
 * Sends real mouse clicks to Form1's window where a person would click: on an answer by its place
 * among the visible ones, or at the centre of a control. Each point is mapped into Form1's
 * coordinates first. AnswerScreen clicks an answer and then whichever Next button is visible.
 */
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
  // `number` counts from 1. at() throws std::out_of_range when fewer answers are shown.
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

#pragma once
// Runs the real program in the test's process and drives it with real events.
#include <QAbstractButton>
#include <QString>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "app/form1.h"

// The start sequence of the entry, without its loop: the test takes the events.
void StartProgram();

QString Utf(std::string_view cp1251Text);

// The answer buttons on screen, in order.
std::vector<QAbstractButton*> ShownAnswers();

// A real mouse click at a point of the window's client area, reaching
// whatever a person's click there would reach.
void ClickAt(QWidget* window, QPoint at);
// A real mouse click on answer `number` (counted from 1) of the list on screen.
void ClickAnswer(int number);
// A real mouse click on the middle of a control, at its place in the window.
void ClickControl(TControl* control);

struct Screen {
  int Question;
  int Item;  // 0 for a single question
};
// The 36 screens in interview order.
std::vector<Screen> AllScreens();

// Answers codes in screen order, for the worked example of the results screen.
extern const std::array<int, 36> ExampleAnswers;

// Answers every screen with `codes` by real clicks, pressing Next each time.
void AnswerAll(std::span<const int> codes);

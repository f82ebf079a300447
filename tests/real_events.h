#pragma once
// Real mouse events on the running window, as a person's clicks would land:
// used by the tests, the screen renderer and the screen-change benchmark.
#include <QAbstractButton>
#include <QPoint>
#include <array>
#include <vector>

#include "app/form1.h"
#include "tests/example_answers.h"

// A click at a point of the window's client area, reaching whatever a
// person's click there would reach.
void ClickAt(QWidget* window, QPoint at);

// The answer buttons on screen, in order.
std::vector<QAbstractButton*> ShownAnswers();

// A click on answer `number` (counted from 1) of the list on screen.
void ClickAnswer(int number);
// A click on the middle of a control, at its place in the window.
void ClickControl(TControl* control);
// The screen's answer `number`, then its Next.
void AnswerScreen(int number);


#pragma once
// Runs the real program in the test's process and drives it with real events.
#include <QAbstractButton>
#include <QSize>
#include <QString>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "app/form1.h"
#include "scoring/responses.h"
#include "tests/real_events.h"
#include "tests/screens.h"

// The start sequence of the entry, without its loop: the test takes the events.
void StartProgram();

QString Utf(std::string_view cp1251Text);

// The outer size the window must have under the platform's frame: 400 x 300,
// or larger by what a frame takes beyond leaving a 398 x 279 client area.
QSize ExpectedFrameSize();



// The number of answers question `question` offers.
int AnswerCount(int question);
// A copy of every answer field, to see which ones an event changed.
std::array<Code, 36> Snapshot();
// The record position of the screen on display, or -1 off the interview.
int ShownField();


// Answers every screen with `codes` by real clicks, pressing Next each time.
void AnswerAll(std::span<const int> codes);

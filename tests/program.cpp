/*
 * Starts the program's main form inside the test process and gives tests views of its state: the
 * expected outer window size, how many answers a question offers, a byte copy of the response
 * record, and which record field the current screen edits. StartProgram must run first, because
 * every other helper reads Form1, AnswerListOf, Responses or Step. AnswerAll drives the screens
 * through AnswerScreen's real clicks.
 */
#include "tests/program.h"

#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "questionnaire/grouped_questions.h"
#include "questionnaire/sequencer.h"
#include "toolkit/application.h"
#include "toolkit/qt/qt_text.h"
#include "toolkit/qt/widgets.h"

void StartProgram() {
  Application->Initialize();
  Application->CreateForm(Form1);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(Form1)));
}

QString Utf(std::string_view cp1251Text) { return ToQString(cp1251Text); }

QSize ExpectedFrameSize() {
  const QMargins frame = WidgetOf(Form1)->windowHandle()->frameMargins();
  return QSize(std::max(400, 398 + frame.left() + frame.right()),
               std::max(300, 279 + frame.top() + frame.bottom()));
}

int AnswerCount(int question) {
  int filled = 0;
  while (filled < 6 && AnswerListOf[question]->Slots[filled + 1].Length > 0) ++filled;
  return filled;
}

std::array<Code, 36> Snapshot() {
  std::array<Code, 36> bytes;
  std::memcpy(bytes.data(), &Responses, sizeof Responses);
  return bytes;
}

int ShownField() {
  int offset = 0;
  for (const Screen& s : AllScreens()) {
    const GroupedQuestion* group = GroupOf(s.Question);
    // A grouped question appears as several screens, and only the one whose Item matches the
    // group's Item is on display. The offset is the screen's place in AllScreens.
    if (s.Question == Step && (!group || group->Item == s.Item)) return offset;
    ++offset;
  }
  return -1;
}

void AnswerAll(std::span<const int> codes) {
  for (int code : codes) AnswerScreen(code);
}

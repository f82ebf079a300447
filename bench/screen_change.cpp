// One answer and Next by real events on each of the 36 screens of the real
// program (offscreen), each timed until Qt has nothing left to do for it.
// Prints one line per screen: <screen> <microseconds>
#include <QCoreApplication>
#include <QTest>
#include <chrono>
#include <cstdio>

#include "app/form1.h"
#include "tests/real_events.h"
#include "toolkit/application.h"
#include "toolkit/qt/widgets.h"

int main() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Application->Initialize();
  Application->CreateForm(Form1);
  if (!QTest::qWaitForWindowExposed(WidgetOf(Form1))) return 1;
  QCoreApplication::processEvents();
  for (int screen = 1; screen <= 36; ++screen) {
    const auto start = std::chrono::steady_clock::now();
    AnswerScreen(1);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now() - start);
    std::printf("%d %.1f\n", screen, elapsed.count() / 1000.0);
  }
  return 0;
}

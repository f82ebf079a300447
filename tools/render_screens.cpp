// Renders every screen a respondent sees, the 36 questions and the results,
// to PNG files: sf36-screens [folder [--record FILE]], by default in
// "screens"; with --record, the code's screen first (screen-00.png), the
// code P-017 typed, and the interview recorded to FILE.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <cstdio>

#include "app/form1.h"
#include "questionnaire/recording.h"
#include "tests/real_events.h"
#include "toolkit/application.h"
#include "toolkit/qt/widgets.h"

namespace {

void Save(const QString& folder, int number) {
  const QString path = QString("%1/screen-%2.png").arg(folder).arg(number, 2, 10, QChar('0'));
  if (!WidgetOf(Form1)->grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens");
  const bool recording = argc > 3 && QByteArray(argv[2]) == "--record";
  if (recording) StartRecording(argv[3]);
  Application->Initialize();
  Application->CreateForm(Form1);
  QDir().mkpath(folder);
  if (!QTest::qWaitForWindowExposed(WidgetOf(Form1))) return 1;
  if (recording) {
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("P-017"));
    Save(folder, 0);
    QTest::keyClick(WidgetOf(Form1)->windowHandle(), Qt::Key_Return);
  }
  for (int screen = 1; screen <= 36; ++screen) {
    Save(folder, screen);
    AnswerScreen(ExampleAnswers[screen - 1]);
  }
  Save(folder, 37);
  std::printf("37 screens written to %s\n", qPrintable(folder));
  return 0;
}

// Renders every screen a respondent sees, the 36 questions and the results,
// to PNG files: sf36-screens [folder], by default "screens".
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <cstdio>

#include "app/form1.h"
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
  Application->Initialize();
  Application->CreateForm(Form1);
  QDir().mkpath(folder);
  if (!QTest::qWaitForWindowExposed(WidgetOf(Form1))) return 1;
  for (int screen = 1; screen <= 36; ++screen) {
    Save(folder, screen);
    AnswerScreen(ExampleAnswers[screen - 1]);
  }
  Save(folder, 37);
  std::printf("37 screens written to %s\n", qPrintable(folder));
  return 0;
}

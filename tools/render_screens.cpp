// Renders every screen a respondent sees, the 36 questions and the results,
// to PNG files: sf36-screens [folder], by default "screens".
#include <QAbstractButton>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <array>
#include <cstdio>

#include "app/form1.h"
#include "toolkit/application.h"

namespace {

// The worked example's answers, screen by screen.
constexpr std::array<int, 36> Answers = {2, 3, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 1, 2,
                                         2, 2, 4, 1, 3, 5, 6, 2, 3, 5, 4, 3, 4, 3, 4, 2, 4, 2};

void Click(QWidget* widget, QPoint at) {
  QWidget* window = Form1->Widget();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, at));
}

void Save(const QString& folder, int number) {
  const QString path = QString("%1/screen-%2.png").arg(folder).arg(number, 2, 10, QChar('0'));
  if (!Form1->Widget()->grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens");
  Application->Initialize();
  Application->CreateForm(Form1);
  QDir().mkpath(folder);
  if (!QTest::qWaitForWindowExposed(Form1->Widget())) return 1;
  for (int screen = 1; screen <= 36; ++screen) {
    Save(folder, screen);
    QAbstractButton* answer = Form1->RG1->Button(Answers[screen - 1] - 1);
    Click(answer, QPoint(8, answer->height() / 2));
    TButton* next = Form1->Button1->Visible() ? Form1->Button1 : Form1->Button2;
    Click(next->Widget(), next->Widget()->rect().center());
  }
  Save(folder, 37);
  std::printf("37 screens written to %s\n", qPrintable(folder));
  return 0;
}

// Baseline: the first screen of the survey built directly from Qt widgets,
// with no layer of ours: the nine controls where start-up leaves them,
// question 1 and its five answers, the rest hidden, in the same font.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>

namespace {
// Sizes are in pixels, so text lines up with the pixel geometry set below; full hinting and no
// shaping apply to every widget given one of these fonts.
QFont Font(int pixels, bool bold = false) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}
}  // namespace

int main() {
  int argc = 1;
  char name[] = "plain-first-screen";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  // Where MS Sans Serif is not installed, Qt looks up Liberation Sans in its place.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

  QWidget window;
  window.setWindowTitle(QString::fromUtf8("Методика оценки Качества Жизни \"SF-36\""));
  window.setFont(Font(11));

  // Made with zero height and hidden, so it exists as a child of the window without showing.
  auto* label3 = new QLabel(QStringLiteral("aaa"), &window);
  label3->setFont(Font(13, true));
  label3->setGeometry(344, 144, 25, 0);
  label3->hide();

  auto* rg1 = new QGroupBox(QString::fromUtf8("Выберите ответ"), &window);
  rg1->setGeometry(72, 64, 273, 121);
  const char* answers[] = {" (1) Отличное", " (2) Очень хорошее", " (3) Хорошее",
                           " (4) Посредственное", " (5) Плохое"};
  for (int i = 0; i < 5; ++i) {
    auto* answer = new QRadioButton(QString::fromUtf8(answers[i]), rg1);
    // Rows are 20 pixels apart from y 15: the fifth spans 95 to 115, inside the box's height of
    // 121.
    answer->setGeometry(4, 15 + i * 20, 263, 20);
  }

  auto* box1 = new QGroupBox(&window);
  box1->setGeometry(10, 0, 375, 60);
  auto* l1 = new QLabel(QString::fromUtf8("1.В целом Вы бы оценили состояние Вашего здоровья как:"), box1);
  l1->setGeometry(5, 12, 364, 40);
  l1->setAlignment(Qt::AlignCenter);
  l1->setWordWrap(true);
  // The label paints its own background rather than letting the group box show through it.
  l1->setAutoFillBackground(true);

  auto* button1 = new QPushButton(QString::fromUtf8("Далее"), &window);
  button1->setGeometry(160, 188, 75, 17);
  // Hidden, like box2, button2 and the memo, so only question 1 and its answer box show.
  button1->hide();

  auto* box2 = new QGroupBox(&window);
  box2->setGeometry(10, 64, 375, 60);
  auto* l2 = new QLabel(box2);
  l2->setGeometry(5, 15, 364, 38);
  l2->setWordWrap(true);
  box2->hide();

  auto* button2 = new QPushButton(QString::fromUtf8("Далее"), &window);
  button2->setGeometry(160, 256, 75, 17);
  button2->setToolTip(QStringLiteral("Button2"));
  button2->hide();

  auto* memo = new QPlainTextEdit(&window);
  memo->setGeometry(176, 88, 289, 185);
  memo->setFont(Font(16));
  memo->setFrameShape(QFrame::NoFrame);
  // The eight scale names, each with nothing after its equals sign, set while the memo is hidden.
  memo->setPlainText(QStringLiteral(
      "\nGeneral Health (GH)          =  \nPhysical Functioning (PF)  =  \n"
      "Role-Physical (RP)             =  \nRole-Emotional (RE)          =  \n"
      "Social Functioning (SF)      =  \nBodily Pain (BP)                  =  \n"
      "Vitality (VT)                         =  \nMental Health (MH)           =  "));
  memo->hide();

  // Fixed at 400 by 300 and centred on the primary screen: on a 1920 by 1080 screen it is moved to
  // 760, 390.
  window.setFixedSize(400, 300);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  window.move((screen.width() - 400) / 2, (screen.height() - 300) / 2);
  window.show();
  return app.exec();
}

// An answer draws itself; it must look exactly as the style's own radio
// button does, in every state a respondent can see.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QRadioButton>
#include <QTest>

#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/qt/answer_button.h"
#include "toolkit/qt/widgets.h"

namespace {

struct Look {
  const char* name;
  bool checked;
  bool keyboardFocus;
  bool down;
};

// Largest difference of any colour channel of any pixel.
int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  return largest;
}

QImage Draw(QRadioButton* button, const Look& look) {
  QWidget window;
  window.setFont(ToQFont(TFont{"MS Sans Serif", 11, false, clNavy}));
  window.resize(300, 60);
  auto* other = new QRadioButton(&window);
  other->setGeometry(4, 34, 100, 20);
  button->setParent(&window);
  button->setText(QString::fromUtf8(" (2) Да, немного ограничивает"));
  button->setGeometry(4, 10, 263, 20);
  window.show();
  window.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  if (look.checked) button->setChecked(true);
  if (look.keyboardFocus) {
    // A Tab press is what makes the window show where the focus is.
    other->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(other, Qt::Key_Tab);
    button->setFocus(Qt::TabFocusReason);
  }
  button->setDown(look.down);
  QApplication::processEvents();
  return button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

TEST(AnswerLook, MatchesTheStylesRadioButtonInEveryState) {
  Application->Initialize();
  const Look looks[] = {
      {"unchosen", false, false, false},
      {"chosen", true, false, false},
      {"chosen, keyboard focus", true, true, false},
      {"unchosen, keyboard focus", false, true, false},
      {"pressed", false, false, true},
      {"chosen and pressed, keyboard focus", true, true, true},
  };
  for (const Look& look : looks) {
    SCOPED_TRACE(look.name);
    const QImage expected = Draw(new QRadioButton, look);
    const QImage drawn = Draw(new AnswerButton, look);
    ASSERT_EQ(drawn.size(), expected.size());
    // The indicator is drawn once into a pixmap and then blended, which can
    // round one channel step apart from drawing it in place.
    EXPECT_LE(LargestDifference(drawn, expected), 1);
  }
}

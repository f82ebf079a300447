// Every screen drawn whole: texts inside their labels, answers inside their
// rows, result lines on one line, and no control over another or off the window.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include "tests/program.h"
#include "toolkit/qt/widgets.h"

namespace {

// The label's text is wrapped and centred at the width of the label's contents. The 10000-pixel
// height leaves room for all of it, so the needed height is measured and then compared. Hidden
// labels are skipped.
void ExpectTextInside(TLabel* control, const char* name) {
  auto* label = static_cast<QLabel*>(WidgetOf(control));
  if (!label->isVisible()) return;
  const QRect box = label->contentsRect();
  const QRect needed = label->fontMetrics().boundingRect(
      QRect(0, 0, box.width(), 10000), Qt::TextWordWrap | Qt::AlignHCenter, label->text());
  EXPECT_LE(needed.height(), box.height()) << name << " cuts lines off: " << label->text().toStdString();
  EXPECT_LE(needed.width(), box.width()) << name << ": " << label->text().toStdString();
  EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry())) << name;
}

// Each shown answer must be as wide as it asks to be, tall enough for a line of text, inside its
// parent, and lower than the parent's first text line, where the caption is.
void ExpectAnswersInside() {
  for (QAbstractButton* answer : ShownAnswers()) {
    EXPECT_LE(answer->sizeHint().width(), answer->width()) << answer->text().toStdString();
    EXPECT_LE(answer->fontMetrics().height(), answer->height()) << answer->text().toStdString();
    EXPECT_TRUE(answer->parentWidget()->rect().contains(answer->geometry()));
    EXPECT_GT(answer->y(), answer->parentWidget()->fontMetrics().height())
        << "below the caption: " << answer->text().toStdString();
  }
}

// Each result line must lay out as one line and fit the viewport less the document margin on both
// sides. The results hold nine lines.
void ExpectResultLinesWhole() {
  auto* memo = static_cast<QPlainTextEdit*>(WidgetOf(Form1->Memo1));
  if (!memo->isVisible()) return;
  for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
    ASSERT_NE(block.layout(), nullptr);
    EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
    EXPECT_LE(memo->fontMetrics().horizontalAdvance(block.text()),
              memo->viewport()->width() - 2 * memo->document()->documentMargin())
        << block.text().toStdString();
  }
  EXPECT_EQ(memo->document()->blockCount(), 9);
}

// The window's own controls that are shown do not overlap or leave the client area.
void ExpectNoOverlap() {
  std::vector<QWidget*> shown;
  for (TControl* c : std::initializer_list<TControl*>{Form1->RG1, Form1->Box1, Form1->Button1,
                                                      Form1->Box2, Form1->Label3, Form1->Button2,
                                                      Form1->Memo1})
    if (WidgetOf(c)->isVisible() && !WidgetOf(c)->geometry().isEmpty()) shown.push_back(WidgetOf(c));
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_TRUE(WidgetOf(Form1)->rect().contains(shown[i]->geometry()))
        << shown[i]->metaObject()->className() << " runs out of the window";
    for (std::size_t j = i + 1; j < shown.size(); ++j)
      EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
          << shown[i]->metaObject()->className() << " over " << shown[j]->metaObject()->className();
  }
}

}  // namespace

TEST(Layout, EveryScreenIsDrawnWhole) {
  StartProgram();
  // Run as well at QT_SCALE_FACTOR=2: the same layout in twice the device pixels.
  const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
  EXPECT_EQ(WidgetOf(Form1)->devicePixelRatio(), scale);
  EXPECT_EQ(WidgetOf(Form1)->frameGeometry().size(), ExpectedFrameSize());
  // 37 screens: the 36 questions, then the results reached by the last answer.
  for (int screen = 1; screen <= 37; ++screen) {
    SCOPED_TRACE(testing::Message() << "screen " << screen);
    ExpectTextInside(Form1->L1, "question");
    ExpectTextInside(Form1->L2, "sub-item");
    ExpectAnswersInside();
    ExpectResultLinesWhole();
    ExpectNoOverlap();
    // The grabbed image is in device pixels, so it is the widget's size times the scale factor.
    EXPECT_EQ(WidgetOf(Form1)->grab().size(), WidgetOf(Form1)->size() * scale);
    if (screen <= 36) AnswerScreen(ExampleAnswers[screen - 1]);
  }
}

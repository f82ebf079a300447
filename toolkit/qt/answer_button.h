#pragma once
// One answer of a radio group, drawn as the style draws a radio button.
#include <QRadioButton>
#include <QStaticText>

class QStyleOptionButton;

// The chosen answer is repainted on every press, release and focus change:
// its label is laid out when its text changes, and each look of the
// indicator is drawn once and kept, as the style keeps its button faces.
class AnswerButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Enter is left to the window.
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void DrawIndicator(QPainter& painter, const QStyleOptionButton& option) const;
  QStaticText label_;
};

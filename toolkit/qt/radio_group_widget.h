#pragma once
// The Qt side of the toolkit's radio group: its widget and answer pages,
// what a screen reader is told of them, and the guard against stray double
// clicks.
#include <QGroupBox>
#include <QStaticText>

class TRadioGroup;

// The caption sits in the frame's top line, as the layout of the rows below
// it expects, rather than above the frame.
class RadioGroupWidget : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Enter is left to the window.
  bool event(QEvent* event) override;

 private:
  QStaticText caption_;
};

// One list of answers, filling the frame and drawing nothing itself. A
// screen reader speaks a list's name when the focus comes into it, so the
// group turns to its other page for each fresh question.
class AnswerPage : public QWidget {
 public:
  AnswerPage(QWidget* parent, const TRadioGroup& group) : QWidget(parent), group(group) {}
  const TRadioGroup& group;
};

// Once per application: the screen-reader view and the double-click guard.
void InstallRadioGroupSupport();

#pragma once
// The Qt side of the toolkit's radio group: its widget, what a screen reader
// is told of it, and the guard against stray double clicks.
#include <QGroupBox>
#include <QStaticText>

class TRadioGroup;

// The caption sits in the frame's top line, as the layout of the rows below
// it expects, rather than above the frame.
class RadioGroupWidget : public QGroupBox {
 public:
  RadioGroupWidget(QWidget* parent, const TRadioGroup& group) : QGroupBox(parent), group(group) {}
  const TRadioGroup& group;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QStaticText caption_;
};

// Once per application: the screen-reader view and the double-click guard.
void InstallRadioGroupSupport();

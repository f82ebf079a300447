#include "toolkit/form.h"

#include <QEvent>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "toolkit/qt_text.h"

class FormWindow : public QWidget {
 public:
  explicit FormWindow(TForm& form) : QWidget(nullptr, Qt::Window), form_(form) {}

 protected:
  bool focusNextPrevChild(bool next) override { return form_.MoveFocus(next); }

  void keyPressEvent(QKeyEvent* event) override {
    const int key = event->key();
    const bool handled = key == Qt::Key_Return || key == Qt::Key_Enter
                             ? form_.PressDefault()
                             : key >= Qt::Key_0 && key <= Qt::Key_9 &&
                                   form_.ChooseNumber(key - Qt::Key_0);
    if (!handled) QWidget::keyPressEvent(event);
  }

  bool event(QEvent* event) override {
    const bool handled = QWidget::event(event);
    switch (event->type()) {
      case QEvent::Resize:
        form_.ClientResized();
        break;
      case QEvent::Show:
      case QEvent::Move:
        // The window manager's frame is known only once the window is up.
        form_.FitFrame();
        break;
      default:
        break;
    }
    return handled;
  }

 private:
  TForm& form_;
};

TForm::TForm() : TControl(new FormWindow(*this)), window_(static_cast<FormWindow*>(Widget())) {}

// The window deletes its child widgets; the controls only point at them.
TForm::~TForm() { delete window_; }

std::string TForm::Caption() const { return FromQString(window_->windowTitle()); }

void TForm::SetCaption(std::string_view text) { window_->setWindowTitle(ToQString(text)); }

void TForm::SetFixedSingleBorder() {
  window_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void TForm::SetIcon(const char* const* xpm) { window_->setWindowIcon(QIcon(QPixmap(xpm))); }

int TForm::ClientWidth() const { return window_->width(); }
int TForm::ClientHeight() const { return window_->height(); }

void TForm::SetClientSize(int width, int height) {
  const QSize frame = window_->frameGeometry().size() - window_->size();
  outerWidth_ = width + frame.width();
  outerHeight_ = height + frame.height();
  window_->setFixedSize(width, height);
}

void TForm::SetWidth(int width) {
  outerWidth_ = width;
  FitFrame();
}

void TForm::SetHeight(int height) {
  outerHeight_ = height;
  FitFrame();
}

void TForm::SetClientAtLeast(int width, int height) {
  leastClientWidth_ = width;
  leastClientHeight_ = height;
  FitFrame();
}

// Keeps the outer size, frame included, at Width x Height, unless the frame
// would leave less than the least client size; then the window grows by the
// difference and, being larger, is centred again.
void TForm::FitFrame() {
  const QSize frame = window_->frameGeometry().size() - window_->size();
  const QSize client = QSize(outerWidth_ - frame.width(), outerHeight_ - frame.height())
                           .expandedTo(QSize(leastClientWidth_, leastClientHeight_));
  if (client != window_->size()) window_->setFixedSize(client);
  const QSize outer = client + frame;
  if (window_->isVisible() && outer != QSize(placedWidth_, placedHeight_)) PlaceOnScreen();
}

// Qt places a top-level window by its frame, so the outer size centres it.
void TForm::PlaceOnScreen() {
  if (position_ != poScreenCenter) return;
  const QSize outer = window_->frameGeometry().size();
  placedWidth_ = outer.width();
  placedHeight_ = outer.height();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  window_->move(std::max((screen.width() - outer.width()) / 2, 0),
                std::max((screen.height() - outer.height()) / 2, 0));
}

void TForm::ClientResized() {
  for (TControl* control : anchored_) control->ParentClientResized(ClientWidth(), ClientHeight());
}

void TForm::SetTabOrder(std::span<TControl* const> controlsInOrder) {
  tabOrder_.assign(controlsInOrder.begin(), controlsInOrder.end());
}

bool TForm::MoveFocus(bool forward) {
  const QWidget* focus = QApplication::focusWidget();
  const int count = static_cast<int>(tabOrder_.size());
  int current = -1;
  for (int i = 0; i < count; ++i) {
    QWidget* widget = tabOrder_[i]->Widget();
    if (focus && (widget == focus || widget->isAncestorOf(focus))) current = i;
  }
  for (int step = 1; step <= count; ++step) {
    const int start = current == -1 ? (forward ? -1 : 0) : current;
    const int next = ((start + (forward ? step : -step)) % count + count) % count;
    if (QWidget* target = tabOrder_[next]->FocusTarget()) {
      target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return false;
}

bool TForm::PressDefault() {
  for (TControl* control : tabOrder_) {
    auto* button = dynamic_cast<TButton*>(control);
    if (button && button->Default() && button->Widget()->isVisible()) {
      button->Press();
      return true;
    }
  }
  return false;
}

bool TForm::ChooseNumber(int number) {
  for (TControl* control : tabOrder_) {
    auto* group = dynamic_cast<TRadioGroup*>(control);
    if (group && group->Widget()->isVisible()) {
      group->ChooseNumber(number);
      return true;
    }
  }
  return false;
}

void TForm::DoCreate() {
  if (onCreate_) onCreate_(this);
}

void TForm::Show() {
  PlaceOnScreen();
  window_->show();
}

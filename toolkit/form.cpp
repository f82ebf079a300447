#include "toolkit/form.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "toolkit/qt_text.h"

class FormWindow : public QWidget {
 public:
  explicit FormWindow(TForm& form) : QWidget(nullptr, Qt::Window), form_(form) {}

 protected:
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
TForm::~TForm() {
  anchored_.clear();
  delete window_;
}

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

// Keeps the outer size, frame included, at Width x Height.
void TForm::FitFrame() {
  const QSize frame = window_->frameGeometry().size() - window_->size();
  const QSize client(outerWidth_ - frame.width(), outerHeight_ - frame.height());
  if (client != window_->size()) window_->setFixedSize(client);
}

// Qt places a top-level window by its frame, so the outer size centres it.
void TForm::PlaceOnScreen() {
  if (position_ != poScreenCenter) return;
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  window_->move(std::max((screen.width() - outerWidth_) / 2, 0),
                std::max((screen.height() - outerHeight_) / 2, 0));
}

void TForm::ClientResized() {
  for (TControl* control : anchored_) control->ParentClientResized(ClientWidth(), ClientHeight());
}

void TForm::SetTabOrder(std::span<TControl* const> controlsInOrder) {
  for (std::size_t i = 1; i < controlsInOrder.size(); ++i)
    QWidget::setTabOrder(controlsInOrder[i - 1]->Widget(), controlsInOrder[i]->Widget());
}

void TForm::DoCreate() {
  if (onCreate_) onCreate_(this);
}

void TForm::Show() {
  PlaceOnScreen();
  window_->show();
}

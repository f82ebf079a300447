// The Qt side of the window: a top-level widget, its frame and its screen.
#include "toolkit/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "toolkit/qt/qt_text.h"
#include "toolkit/qt/widgets.h"
#include "toolkit/xpm_pixels.h"

// A top-level widget that hands Tab order, Enter and digit keys, closing, and changes of size and
// frame to its TForm, which it only refers to.
class FormWindow : public QWidget {
 public:
  explicit FormWindow(TForm& form) : QWidget(nullptr, Qt::Window), form_(form) {}

 protected:
  // Focus follows the form's own order, and its result tells Qt whether the focus moved.
  bool focusNextPrevChild(bool next) override { return form_.MoveFocus(next); }

  void keyPressEvent(QKeyEvent* event) override {
    const int key = event->key();
    // Enter presses the form's default button. A digit chooses by number: Key_3 minus Key_0 gives
    // 3. A key the form does not take goes on to QWidget's handling.
    const bool handled = key == Qt::Key_Return || key == Qt::Key_Enter
                             ? form_.PressDefault()
                             : key >= Qt::Key_0 && key <= Qt::Key_9 && form_.ChooseNumber(key - Qt::Key_0);
    if (!handled) QWidget::keyPressEvent(event);
  }

  void closeEvent(QCloseEvent* event) override {
    // The form is told before the base handler accepts the close.
    form_.DoClose();
    QWidget::closeEvent(event);
  }

  bool event(QEvent* event) override {
    // The base handler runs first, so size and position are already current when the form is told.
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

// The window refers to this form, which must outlive its events. The TControl base holds the
// window.
TForm::TForm() : TControl(new FormWindow(*this)) {}

// The window deletes its child widgets; the controls only point at them.
TForm::~TForm() { delete WidgetOf(this); }

std::string TForm::Caption() const { return FromQString(WidgetOf(this)->windowTitle()); }

void TForm::SetCaption(std::string_view text) { WidgetOf(this)->setWindowTitle(ToQString(text)); }

void TForm::SetFixedSingleBorder() {
  // setWindowFlags replaces every flag: the frame keeps a title, a system menu and a close box,
  // with no minimise or maximise box.
  WidgetOf(this)->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
}

void TForm::SetIcon(const char* const* xpm) {
  const TXpmPixels pixels = XpmPixels(xpm);
  // The image uses the pixel buffer without copying it. fromImage copies it into the pixmap while
  // pixels is still alive.
  const QImage image(reinterpret_cast<const uchar*>(pixels.Argb.data()), pixels.Width, pixels.Height,
                     QImage::Format_ARGB32);
  WidgetOf(this)->setWindowIcon(QIcon(QPixmap::fromImage(image)));
}

int TForm::ClientWidth() const { return WidgetOf(this)->width(); }
int TForm::ClientHeight() const { return WidgetOf(this)->height(); }

TForm::TSize TForm::FrameSize() const {
  // The frame's share of the size is the outer size minus the client size. An 816x639 outer size
  // around an 800x600 client gives 16x39.
  const QSize frame = WidgetOf(this)->frameGeometry().size() - WidgetOf(this)->size();
  return {frame.width(), frame.height()};
}

TForm::TSize TForm::OuterSize() const {
  const QSize outer = WidgetOf(this)->frameGeometry().size();
  return {outer.width(), outer.height()};
}

TForm::TSize TForm::ScreenSize() const {
  // The primary screen is used, whichever screen holds the window.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  return {screen.width(), screen.height()};
}

bool TForm::Shown() const { return WidgetOf(this)->isVisible(); }

// A fixed size also keeps the user from resizing the window.
void TForm::SetFixedClientSize(int width, int height) { WidgetOf(this)->setFixedSize(width, height); }

void TForm::MoveTo(int left, int top) { WidgetOf(this)->move(left, top); }

void TForm::ShowWindow() { WidgetOf(this)->show(); }

// Preloaded into a Qt program (LD_PRELOAD), ends it once its first top-level
// window has painted and flushed: start-up alone, for callgrind.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <unistd.h>

namespace {

struct FirstPaint : QObject {
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen) {
      const auto* widget = qobject_cast<QWidget*>(object);
      if (widget && widget->isWindow()) {
        seen = true;
        // Queued: the paint event is flushed to the screen before it runs.
        QMetaObject::invokeMethod(qApp, [] { _exit(0); }, Qt::QueuedConnection);
      }
    }
    return false;
  }
  bool seen = false;
};

void Watch() { qApp->installEventFilter(new FirstPaint); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Watch)

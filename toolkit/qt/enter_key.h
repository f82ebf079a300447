#pragma once
// Enter belongs to the window, which presses the shown "Далее". Where the
// desktop's theme lets Enter press buttons as Space does (GNOME's), the
// focused answer and its group would otherwise take it and choose again.
#include <QKeyEvent>

inline bool IsEnterKey(const QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

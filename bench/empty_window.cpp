// Baseline: the floor of the toolkit, an empty 400 x 300 Qt window.
#include <QApplication>
#include <QWidget>

int main() {
  int argc = 1;
  char name[] = "empty-window";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(400, 300);
  window.show();
  return app.exec();
}

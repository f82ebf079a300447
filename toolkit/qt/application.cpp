#include "toolkit/application.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QWidget>

#include <cstdio>

#include <cstdlib>
#include <cstring>

#include "toolkit/qt/qt_text.h"

struct TNativeApplication : QApplication {
  using QApplication::QApplication;
};

namespace {

// Qt keeps a reference to these for the life of the application object.
// The program reads no command line, so Qt sees the program name alone, and
// the platform where the desktop leaves it to the program.
int ArgumentCount = 1;
char ProgramName[] = "sf36";
char PlatformOption[] = "-platform";
char ThroughXWayland[] = "xcb;wayland";
char* Arguments[] = {ProgramName, nullptr, nullptr, nullptr};

// On Wayland Qt draws the window's frame itself, which cuts the title short,
// offers to maximise a window of fixed size, and may not place it: through
// XWayland the desktop frames it as on X11, with the whole title, the close
// box alone and the window centred. Wayland itself remains where there is
// no XWayland, where it fails, or where the user asked for a platform.
bool InWaylandSessionWithXWayland() {
  const char* session = std::getenv("XDG_SESSION_TYPE");
  const bool wayland = std::getenv("WAYLAND_DISPLAY") || (session && std::strcmp(session, "wayland") == 0);
  return wayland && std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM");
}
}  // namespace

TNativeApplication* TApplication::StartSystem() {
  if (InWaylandSessionWithXWayland()) {
    Arguments[1] = PlatformOption;
    Arguments[2] = ThroughXWayland;
    ArgumentCount = 3;
  }
  // The desktop entry's name: on Wayland the window's app id, by which the
  // shell finds the entry's name and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(SF36_APP_ID));
  auto* native = new TNativeApplication(ArgumentCount, Arguments);
  // Where the window's design font is missing, a sans-serif with Cyrillic
  // that sets the longest question in the same three lines.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  return native;
}

void TApplication::RunLoop(TNativeApplication& native) { native.exec(); }

// Qt's own global state does not outlive the program's static destructors
// in a known order: it goes with the window.
void TApplication::EndSystem(TNativeApplication* native) { delete native; }

void ShowMessage(std::string_view text) {
  QWidget* window = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Warning, window ? window->windowTitle() : QString(), ToQString(text), QMessageBox::Ok,
                  window);
  box.exec();
}

void ShowStartMessage(std::string_view text, bool error) {
  std::FILE* stream = error ? stderr : stdout;
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

#include "toolkit/application.h"

#include <QApplication>
#include <QFont>

namespace {
TApplication TheApplication;

// Qt keeps a reference to these for the life of the application object.
// The program reads no command line, so Qt sees the program name alone.
int ArgumentCount = 1;
char ProgramName[] = "sf36";
char* Arguments[] = {ProgramName, nullptr};
}  // namespace

TApplication* Application = &TheApplication;

void TApplication::Initialize() {
  qt_ = new QApplication(ArgumentCount, Arguments);
  // Where the window's design font is missing, a sans-serif with Cyrillic
  // that sets the longest question in the same three lines.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

void TApplication::Adopt(TForm* form, void (*destroy)(TForm*)) {
  mainForm_ = form;
  destroyMainForm_ = destroy;
}

// The window and Qt are torn down here, while the program still runs: Qt's
// own global state does not outlive the program's static destructors in a
// known order.
void TApplication::Run() {
  qt_->exec();
  if (mainForm_) destroyMainForm_(mainForm_);
  mainForm_ = nullptr;
  delete qt_;
  qt_ = nullptr;
}

// The application object as every system has it: one per run, the main
// window's owner.
#include "toolkit/application.h"

namespace {
TApplication TheApplication;
}  // namespace

TApplication* Application = &TheApplication;

void TApplication::Initialize() { native_ = StartSystem(); }

void TApplication::Adopt(TForm* form, void (*destroy)(TForm*)) {
  mainForm_ = form;
  destroyMainForm_ = destroy;
}

// The window and the system's side are torn down here, while the program
// still runs: neither outlives the program's static destructors in a known
// order.
void TApplication::Run() {
  RunLoop(*native_);
  if (mainForm_) destroyMainForm_(mainForm_);
  mainForm_ = nullptr;
  EndSystem(native_);
  native_ = nullptr;
}

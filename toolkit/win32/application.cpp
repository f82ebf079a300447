#include "toolkit/application.h"

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "toolkit/win32/message_loop.h"

struct TNativeApplication {};

namespace {
TApplication TheApplication;
}  // namespace

TApplication* Application = &TheApplication;

// Tooltips are the common controls'; screen readers' calls come through COM.
void TApplication::Initialize() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  native_ = new TNativeApplication;
}

void TApplication::Adopt(TForm* form, void (*destroy)(TForm*)) {
  mainForm_ = form;
  destroyMainForm_ = destroy;
}

void Dispatch(const MSG& message) {
  if (IsFormKey(message) || MoveChoice(message) || IsStrayDoubleClick(message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

// Until the window is closed, which posts the quit message.
void TApplication::Run() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) Dispatch(message);
  if (mainForm_) destroyMainForm_(mainForm_);
  mainForm_ = nullptr;
  CoUninitialize();
  delete native_;
  native_ = nullptr;
}

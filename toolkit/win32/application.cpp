#include "toolkit/application.h"

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "toolkit/win32/message_loop.h"

struct TNativeApplication {};

// Tooltips are the common controls'; screen readers' calls come through COM.
TNativeApplication* TApplication::StartSystem() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  return new TNativeApplication;
}

void Dispatch(const MSG& message) {
  if (IsFormKey(message) || MoveChoice(message) || IsStrayDoubleClick(message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

// Until the window is closed, which posts the quit message.
void TApplication::RunLoop(TNativeApplication&) {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) Dispatch(message);
}

void TApplication::EndSystem(TNativeApplication* native) {
  CoUninitialize();
  delete native;
}

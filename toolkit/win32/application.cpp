/*
 * Starts and ends the Win32 side of the application and runs its message loop. StartSystem readies
 * the common controls and COM for the loop, and EndSystem releases COM and frees the handle
 * StartSystem made. Each message first passes the window's keys, the arrow-key choice and the
 * double-click guard before it is translated and dispatched.
 */
#include "toolkit/application.h"

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <string>

#include "text/utf16_windows.h"
#include "toolkit/win32/message_loop.h"
#include "toolkit/win32/native.h"

struct TNativeApplication {};

// Tooltips are the common controls'; screen readers' calls come through COM.
TNativeApplication* TApplication::StartSystem() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  return new TNativeApplication;
}

void Dispatch(const MSG& message) {
  // If any of the three acts on the message, handling stops here, so the message is neither turned
  // into WM_CHAR nor dispatched.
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

void ShowMessage(std::string_view text) {
  HWND window = GetActiveWindow();
  // With no active window, the box has no owner and an empty title.
  const std::wstring title = window ? TextOf(window) : std::wstring();
  MessageBoxW(window, Utf16FromCp1251(text).c_str(), title.c_str(), MB_OK | MB_ICONWARNING);
}

void ShowStartMessage(std::string_view text, bool error) {
  // This text is UTF-8, unlike the code-page texts elsewhere.
  MessageBoxW(nullptr, Utf16FromUtf8(text).c_str(), L"sf36", MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
}

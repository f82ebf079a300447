// A push button, drawn by the window itself: the system's push button
// ignores the text colour it is given.
#include <windows.h>
#include <commctrl.h>

#include "toolkit/win32/native.h"

namespace {

// Draws the pushed or raised frame, and while the button is pressed shifts the label one pixel
// down and right. The focus rectangle is drawn 3 pixels inside the frame.
void Draw(const DRAWITEMSTRUCT& item, const TControl& button) {
  RECT area = item.rcItem;
  const bool pressed = item.itemState & ODS_SELECTED;
  DrawFrameControl(item.hDC, &area, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
  const std::wstring text = TextOf(item.hwndItem);
  // The earlier font is restored at the end, so the device context goes back as it came.
  HGDIOBJ was = SelectObject(item.hDC, FontFor(button.Font(), DpiOf(item.hwndItem)));
  SetTextColor(item.hDC, ColourOf(button.Font().Color));
  SetBkMode(item.hDC, TRANSPARENT);
  RECT label = area;
  if (pressed) OffsetRect(&label, 1, 1);
  DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (item.itemState & ODS_FOCUS) {
    InflateRect(&area, -3, -3);
    DrawFocusRect(item.hDC, &area);
  }
  SelectObject(item.hDC, was);
}

}  // namespace

// BS_OWNERDRAW sends painting to Draw through the parent's WM_DRAWITEM. A click arrives as
// BN_CLICKED in WM_COMMAND, and the window passes it to Clicked.
TButton::TButton(TNativeHandle parent) : TControl(CreateChild(L"BUTTON", BS_OWNERDRAW | WS_TABSTOP, parent)) {
  Adopt(HwndOf(this), this);
  OnDraw(HwndOf(this), [this](const DRAWITEMSTRUCT& item) { Draw(item, *this); });
  OnCommand(HwndOf(this), [this] { Clicked(); });
}

void TButton::SetCaption(std::string_view text) { SetWindowTextW(HwndOf(this), Utf16FromCp1251(text).c_str()); }

void TButton::SetHint(std::string_view hint, bool showHint) {
  if (!showHint) return;
  HWND button = HwndOf(this);
  // Each call with showHint makes a new tooltip owned by the root window. TTF_SUBCLASS lets the
  // tooltip watch the button's mouse messages itself.
  HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0,
                             0, 0, GetAncestor(button, GA_ROOT), nullptr, GetModuleHandleW(nullptr), nullptr);
  static std::wstring text;
  text = Utf16FromCp1251(hint);
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;  // what the tooltips of common controls 5 take
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = GetParent(button);
  tool.uId = reinterpret_cast<UINT_PTR>(button);
  tool.lpszText = text.data();
  SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// Runs the same handler that a click would, through the command handler registered for this
// window.
void TButton::Press() { RunCommand(HwndOf(this)); }

// The Win32 side of every control: its window's place at the screen's
// density, its font, and the keyboard's focus.
#include "toolkit/form.h"
#include "toolkit/win32/native.h"

// A size that anchoring drives to zero or below leaves the control with no
// area: nothing is drawn there, no click lands on it and no screen reader
// finds it, though it still counts as visible.
void TControl::ApplyBounds() {
  HWND window = HwndOf(this);
  const int dpi = DpiOf(window);
  SetWindowPos(window, nullptr, Scaled(left_, dpi), Scaled(top_, dpi), Scaled(std::max(width_, 0), dpi),
               Scaled(std::max(height_, 0), dpi), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
  const bool show = visible_ && width_ > 0 && height_ > 0;
  const bool shown = GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE;
  if (show != shown) {
    const bool hadFocus = HasFocus();
    ShowWindow(window, show ? SW_SHOWNA : SW_HIDE);
    // Windows leaves the focus on a hidden window; it goes on in tab order,
    // as Qt has it, or to the window.
    if (hadFocus && !show) {
      TForm* form = FormOf(window);
      if (!form || !form->MoveFocus(true)) FocusOn(GetAncestor(window, GA_ROOT));
    }
  }
  BoundsChanged();
}

void TControl::ApplyFont() {
  HWND window = HwndOf(this);
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(font_, DpiOf(window))), TRUE);
}

// The colours are asked for as the control is drawn (WM_CTLCOLOR...).
void TControl::ApplyColor() { InvalidateRect(HwndOf(this), nullptr, TRUE); }

bool TControl::Showing() const {
  HWND window = HwndOf(this);
  HWND root = GetAncestor(window, GA_ROOT);
  for (HWND w = window; w && w != root; w = GetParent(w))
    if (!(GetWindowLongW(w, GWL_STYLE) & WS_VISIBLE)) return false;
  return true;
}

bool TControl::HasFocus() const {
  HWND focus = GetFocus();
  HWND window = HwndOf(this);
  return focus && (focus == window || IsChild(window, focus));
}

bool TControl::NoControlHasFocus() {
  HWND focus = GetFocus();
  return !focus || focus == GetAncestor(focus, GA_ROOT);
}

bool TControl::TakeFocus(bool) {
  HWND window = HwndOf(this);
  if (!(GetWindowLongW(window, GWL_STYLE) & WS_TABSTOP) || !Showing() || !IsWindowEnabled(window)) return false;
  FocusOn(window);
  return true;
}

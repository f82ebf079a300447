#pragma once
// What the Win32 backend's files share: the window handle behind a control,
// the design's pixels scaled to the screen's, texts in UTF-16, fonts, and
// the notifications the window hands on to its controls.
#include <windows.h>

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "toolkit/controls.h"

class TForm;

inline HWND HwndOf(const TControl* control) { return static_cast<HWND>(control->Handle()); }

// What the backend keeps of a window it made is a property of the window
// (SetPropW), made with it and freed as it goes (WM_NCDESTROY): none of it
// outlives the window, or passes to another that later gets its handle.

// The class's own procedure of a child window, by CallWindowProcW; at the
// window's last message, WM_NCDESTROY, its data is freed first.
LRESULT CALLBACK CallClassProcedure(HWND window, UINT message, WPARAM w, LPARAM l);
// A child window of the given class, hidden and without a place yet. Its
// messages come to `procedure` first, which hands what it leaves to
// CallClassProcedure.
HWND CreateChild(const wchar_t* windowClass, DWORD style, TNativeHandle parent,
                 WNDPROC procedure = CallClassProcedure);

// The control a child window belongs to (an answer's is its radio group's).
void Attach(HWND window, TControl* control);
TControl* ControlOf(HWND window);
// A control's own window: attached, with its parent's font until it gets
// one of its own, as a control that has none takes its parent's.
void Adopt(HWND window, TControl* control);
// The form's own window, whose procedure is the backend's: its data made,
// then freed by DetachForm on WM_NCDESTROY.
void AttachForm(HWND window, TForm* form);
void DetachForm(HWND window);
// The form whose window holds `window`; none for another top-level window.
TForm* FormOf(HWND window);

// What a control's own file keeps with its window beside the rest: made as
// first asked for; none once the window is gone.
std::any* KeptOf(HWND window);
template <class T>
T* Kept(HWND window) {
  std::any* kept = KeptOf(window);
  if (!kept) return nullptr;
  if (!kept->has_value()) kept->emplace<T>();
  return std::any_cast<T>(kept);
}

// What a child window's notification (BN_CLICKED, STN_CLICKED) does.
void OnCommand(HWND window, std::function<void()> action);
void RunCommand(HWND window);

// Where the window is drawn: for WM_DRAWITEM of owner-drawn controls.
void OnDraw(HWND window, std::function<void(const DRAWITEMSTRUCT&)> draw);
void RunDraw(const DRAWITEMSTRUCT& item);

// A group box's procedure: its children's notifications and colour requests
// passed on to the window, where the controls' own handlers are, and what
// it holds filled.
LRESULT CALLBACK GroupBoxProcedure(HWND groupBox, UINT message, WPARAM w, LPARAM l);

// The window's dots per inch. Windows 7 to 8.1 lack the per-window and
// per-density functions, which are looked up when first needed: where they
// are missing, the older way stands in (on 8.1 the monitor's density, on 7
// the system's, which is then every window's).
int DpiOf(HWND window);
// Where the density comes from: the newest of these this Windows has.
enum class TDensitySource { Window, Monitor, System };
TDensitySource DensitySource();
// Takes an older source, as the lookups would on an older Windows; before
// the first window. Wine has every function, so its tests take the
// fallbacks this way.
void UseDensitySource(TDensitySource source);
// AdjustWindowRectEx and GetSystemMetrics at a density.
void AdjustWindowRectAtDpi(RECT& rect, DWORD style, DWORD extendedStyle, int dpi);
int SystemMetricAtDpi(int metric, int dpi);
int Scaled(int designPixels, int dpi);
int Unscaled(int pixels, int dpi);

// The Windows-1251 texts of the program as UTF-16, and back ('?' where the
// code page has no character).
std::wstring Utf16FromCp1251(std::string_view cp1251Text);
std::string Cp1251FromUtf16(std::wstring_view text);
std::wstring TextOf(HWND window);

// The design's font at the screen's density, with Cyrillic; where the named
// font draws none, the comparable sans-serif one. Kept for the run.
HFONT FontFor(const TFont& font, int dpi);
COLORREF ColourOf(TColor colour);

// The keyboard's focus on `window`, now or when the window is next active.
void FocusOn(HWND window);

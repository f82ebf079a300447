#pragma once
// What the Win32 backend's files share: the window handle behind a control,
// the design's pixels scaled to the screen's, texts in UTF-16, fonts, and
// the notifications the window hands on to its controls.
#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "toolkit/controls.h"

class TForm;

inline HWND HwndOf(const TControl* control) { return static_cast<HWND>(control->Handle()); }

// A child window of the given class, hidden and without a place yet.
HWND CreateChild(const wchar_t* windowClass, DWORD style, TNativeHandle parent);

// The control a child window belongs to (an answer's is its radio group's).
void Attach(HWND window, TControl* control);
TControl* ControlOf(HWND window);
// A control's own window: attached, with its parent's font until it gets
// one of its own, as a control that has none takes its parent's.
void Adopt(HWND window, TControl* control);
void AttachForm(HWND window, TForm* form);
// The form whose window holds `window`; none for another top-level window.
TForm* FormOf(HWND window);

// What a child window's notification (BN_CLICKED, STN_CLICKED) does.
void OnCommand(HWND window, std::function<void()> action);
void RunCommand(HWND window);

// Where the window is drawn: for WM_DRAWITEM of owner-drawn controls.
void OnDraw(HWND window, std::function<void(const DRAWITEMSTRUCT&)> draw);
void RunDraw(const DRAWITEMSTRUCT& item);

// Group boxes pass their children's notifications and colour requests on to
// the window, where the controls' own handlers are, and fill what they hold.
void ForwardToWindow(HWND groupBox);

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

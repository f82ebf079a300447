/*
 * Keeps per-window data as a window property, and routes child windows' messages, commands and
 * owner-draw requests through it. CreateChild subclasses a child window, storing the class
 * procedure so that CallClassProcedure can forward to it and free the data at WM_NCDESTROY.
 * Controls, forms, callbacks and std::any values are stored in that data and looked up from the
 * handle. Density values come from the newest DPI functions, which are looked up once and can be
 * switched off. Text is converted between Windows-1251 and UTF-16, and fonts are built once per
 * design font and density, checking that they draw Cyrillic.
 */
#include "toolkit/win32/native.h"

#include <map>
#include <memory>
#include <tuple>

#include "text/cp1251.h"
#include "text/text_encoding.h"
#include "text/utf16_windows.h"

namespace {

// One per window that holds the property. ClassProcedure is set only by CreateChild, and Form only
// by AttachForm.
struct TWindowData {
  WNDPROC ClassProcedure = nullptr;  // a child's
  TControl* Control = nullptr;
  TForm* Form = nullptr;  // on the form's own window alone
  std::function<void()> Command;
  std::function<void(const DRAWITEMSTRUCT&)> Draw;
  std::any Kept;
};

constexpr wchar_t DataProperty[] = L"sf36.window";

// Null for a window that has no property.
TWindowData* DataOf(HWND window) { return static_cast<TWindowData*>(GetPropW(window, DataProperty)); }

// Null where the window takes no property, and then nothing is kept.
TWindowData* Keep(HWND window) {
  auto data = std::make_unique<TWindowData>();
  // The unique_ptr owns the data until SetPropW succeeds, so a failed SetPropW destroys it here.
  return SetPropW(window, DataProperty, data.get()) ? data.release() : nullptr;
}

// RemovePropW hands back the pointer it removes, or null, and deleting null does nothing, so a
// second call or a window without data is harmless.
void Forget(HWND window) { delete static_cast<TWindowData*>(RemovePropW(window, DataProperty)); }

}  // namespace

LRESULT CALLBACK CallClassProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  // The procedure is read before Forget deletes the data that holds it, because the class
  // procedure must still get WM_NCDESTROY.
  const WNDPROC classProcedure = DataOf(window)->ClassProcedure;
  if (message == WM_NCDESTROY) Forget(window);
  return CallWindowProcW(classProcedure, window, message, w, l);
}

HWND CreateChild(const wchar_t* windowClass, DWORD style, TNativeHandle parent, WNDPROC procedure) {
  // Without WS_VISIBLE and with zero size at 0,0, the window stays unseen until it is placed.
  HWND window = CreateWindowExW(0, windowClass, L"", WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0, 0, 0,
                                static_cast<HWND>(parent), nullptr, GetModuleHandleW(nullptr), nullptr);
  // The window is subclassed only when its data was kept. Otherwise it keeps its class procedure
  // and `procedure` never runs. SetWindowLongPtrW returns the previous procedure, which
  // CallClassProcedure later forwards to.
  if (TWindowData* data = window ? Keep(window) : nullptr)
    data->ClassProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
  return window;
}

void Attach(HWND window, TControl* control) {
  // On a window without data, nothing is stored.
  if (TWindowData* data = DataOf(window)) data->Control = control;
}

TControl* ControlOf(HWND window) {
  const TWindowData* data = DataOf(window);
  return data ? data->Control : nullptr;
}

void Adopt(HWND window, TControl* control) {
  Attach(window, control);
  // The font comes from the parent window's control, if one is attached to it.
  if (const TControl* parent = ControlOf(GetParent(window))) control->SetFont(parent->Font());
}

void AttachForm(HWND window, TForm* form) {
  // The form's window gets data but is not subclassed, so DetachForm must free it.
  if (TWindowData* data = Keep(window)) data->Form = form;
}

void DetachForm(HWND window) { Forget(window); }

TForm* FormOf(HWND window) {
  // GA_ROOT gives the top-level window of any descendant. Its data has a Form only if AttachForm
  // ran on it.
  const TWindowData* data = DataOf(GetAncestor(window, GA_ROOT));
  return data ? data->Form : nullptr;
}

std::any* KeptOf(HWND window) {
  TWindowData* data = DataOf(window);
  // The pointer points into the window's data, so it dangles once Forget has run.
  return data ? &data->Kept : nullptr;
}

void OnCommand(HWND window, std::function<void()> action) {
  if (TWindowData* data = DataOf(window)) data->Command = std::move(action);
}

void RunCommand(HWND window) {
  const TWindowData* data = DataOf(window);
  // An unset callback is skipped.
  if (data && data->Command) data->Command();
}

void OnDraw(HWND window, std::function<void(const DRAWITEMSTRUCT&)> draw) {
  if (TWindowData* data = DataOf(window)) data->Draw = std::move(draw);
}

void RunDraw(const DRAWITEMSTRUCT& item) {
  // The data is looked up by the control's handle in the item, not by the window that got
  // WM_DRAWITEM.
  const TWindowData* data = DataOf(item.hwndItem);
  if (data && data->Draw) data->Draw(item);
}

LRESULT CALLBACK GroupBoxProcedure(HWND groupBox, UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    // The system's group box paints its frame and caption alone, leaving
    // whatever was there before inside.
    case WM_ERASEBKGND: {
      RECT area;
      GetClientRect(groupBox, &area);
      // For WM_ERASEBKGND, `w` is the device context. Returning TRUE tells the system the
      // background is erased.
      FillRect(reinterpret_cast<HDC>(w), &area, GetSysColorBrush(COLOR_BTNFACE));
      return TRUE;
    }
    case WM_COMMAND:
    case WM_DRAWITEM:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
      // Children send these to their parent, which is the group box. Passing them to the top-level
      // window lets its handlers see them, and its result is returned.
      return SendMessageW(GetAncestor(groupBox, GA_ROOT), message, w, l);
    default:
      return CallClassProcedure(groupBox, message, w, l);
  }
}

namespace {

// A function of a system DLL, or null where this Windows has none.
template <class Function>
Function* Lookup(const wchar_t* library, const char* name) {
  HMODULE module = GetModuleHandleW(library);
  // The library is loaded only if it is not already in the process. It is not freed here, so the
  // returned pointer stays usable.
  if (!module) module = LoadLibraryW(library);
  return module ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

using TGetDpiForWindow = UINT WINAPI(HWND);
using TGetDpiForMonitor = HRESULT WINAPI(HMONITOR, int, UINT*, UINT*);
using TAdjustWindowRectExForDpi = BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT);
using TGetSystemMetricsForDpi = int WINAPI(int, UINT);

// Windows 10's (1607) per-window calls, 8.1's per-monitor one.
struct TDensityCalls {
  TGetDpiForWindow* ForWindow;
  TAdjustWindowRectExForDpi* AdjustForDpi;
  TGetSystemMetricsForDpi* MetricsForDpi;
  TGetDpiForMonitor* ForMonitor;
};

TDensityCalls& DensityCalls() {
  // Looked up once, on the first call. A non-const reference is returned so that UseDensitySource
  // can clear entries for every later caller.
  static TDensityCalls calls{Lookup<TGetDpiForWindow>(L"user32.dll", "GetDpiForWindow"),
                             Lookup<TAdjustWindowRectExForDpi>(L"user32.dll", "AdjustWindowRectExForDpi"),
                             Lookup<TGetSystemMetricsForDpi>(L"user32.dll", "GetSystemMetricsForDpi"),
                             Lookup<TGetDpiForMonitor>(L"shcore.dll", "GetDpiForMonitor")};
  return calls;
}

int SystemDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  // When GetDeviceCaps gives 0 or less, 96 is used.
  return dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

}  // namespace

TDensitySource DensitySource() {
  const TDensityCalls& calls = DensityCalls();
  // Order of preference: per-window, then per-monitor, then system.
  if (calls.ForWindow) return TDensitySource::Window;
  return calls.ForMonitor ? TDensitySource::Monitor : TDensitySource::System;
}

void UseDensitySource(TDensitySource source) {
  TDensityCalls& calls = DensityCalls();
  // Monitor drops the three per-window calls, and System drops all four. Since the table is
  // shared, this applies to every later call.
  if (source != TDensitySource::Window) {
    calls.ForWindow = nullptr;
    calls.AdjustForDpi = nullptr;
    calls.MetricsForDpi = nullptr;
  }
  if (source == TDensitySource::System) calls.ForMonitor = nullptr;
}

int DpiOf(HWND window) {
  const TDensityCalls& calls = DensityCalls();
  if (calls.ForWindow) {
    const UINT dpi = calls.ForWindow(window);
    // A zero result falls back to 96.
    return dpi == 0 ? USER_DEFAULT_SCREEN_DPI : static_cast<int>(dpi);
  }
  UINT x = 0, y = 0;
  constexpr int effectiveDpi = 0;  // MDT_EFFECTIVE_DPI
  // Only the vertical value is used. A failed call or a zero y falls through to the system
  // density.
  if (calls.ForMonitor &&
      calls.ForMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), effectiveDpi, &x, &y) == S_OK && y)
    return static_cast<int>(y);
  return SystemDpi();
}

void AdjustWindowRectAtDpi(RECT& rect, DWORD style, DWORD extendedStyle, int dpi) {
  const TDensityCalls& calls = DensityCalls();
  // Without it the system's density is every window's.
  if (!calls.AdjustForDpi || !calls.AdjustForDpi(&rect, style, FALSE, extendedStyle, static_cast<UINT>(dpi)))
    AdjustWindowRectEx(&rect, style, FALSE, extendedStyle);
}

int SystemMetricAtDpi(int metric, int dpi) {
  const TDensityCalls& calls = DensityCalls();
  return calls.MetricsForDpi ? calls.MetricsForDpi(metric, static_cast<UINT>(dpi)) : GetSystemMetrics(metric);
}

// MulDiv rounds to nearest, so 13 design pixels at 144 dpi give 1872/96 = 19.5, which becomes 20.
int Scaled(int designPixels, int dpi) { return MulDiv(designPixels, dpi, USER_DEFAULT_SCREEN_DPI); }

// The inverse of Scaled: 20 pixels at 144 dpi give 1920/144 = 13.33, which becomes 13.
int Unscaled(int pixels, int dpi) { return MulDiv(pixels, USER_DEFAULT_SCREEN_DPI, dpi); }

std::wstring Utf16FromCp1251(std::string_view cp1251Text) {
  std::wstring wide;
  // One UTF-16 unit per input byte, so this reserve is exact.
  wide.reserve(cp1251Text.size());
  // Every character of the code page lies in UTF-16's first plane: one unit each.
  for (char byte : cp1251Text) wide.push_back(static_cast<wchar_t>(cp1251::Decode(static_cast<unsigned char>(byte))));
  return wide;
}

// The conversion goes through UTF-8 with the shared encoding helpers.
std::string Cp1251FromUtf16(std::wstring_view text) { return Utf8ToCp1251(Utf8FromUtf16(text)); }

std::wstring TextOf(HWND window) {
  // The +1 leaves room for the terminator. GetWindowTextLengthW can overstate the length, so the
  // string is then cut to the count actually copied.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

namespace {

HFONT Created(const wchar_t* face, const TFont& font, int dpi) {
  LOGFONTW logFont{};
  logFont.lfHeight = -Scaled(font.Height, dpi);  // negative: the character's height, not the cell's
  logFont.lfWeight = font.Bold ? FW_BOLD : FW_NORMAL;
  // Asks the font mapper for the Cyrillic character set.
  logFont.lfCharSet = RUSSIAN_CHARSET;
  logFont.lfQuality = DEFAULT_QUALITY;
  // lstrcpynW cuts a longer face name to LF_FACESIZE - 1 characters and always terminates it.
  lstrcpynW(logFont.lfFaceName, face, LF_FACESIZE);
  return CreateFontIndirectW(&logFont);
}

// Whether the font the system gave has the face asked for and draws Cyrillic.
bool DrawsCyrillic(HFONT font, const wchar_t* face) {
  HDC dc = GetDC(nullptr);
  // The font is selected into a screen DC only to query it. The previous object goes back before
  // the DC is released.
  HGDIOBJ was = SelectObject(dc, font);
  wchar_t given[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, given);
  WORD glyphs[2] = {};
  // With GGI_MARK_NONEXISTING_GLYPHS, a missing glyph comes back as 0xFFFF, so both letters must
  // have real glyphs.
  const bool drawn = GetGlyphIndicesW(dc, L"Жж", 2, glyphs, GGI_MARK_NONEXISTING_GLYPHS) == 2 && glyphs[0] != 0xFFFF &&
                     glyphs[1] != 0xFFFF;
  SelectObject(dc, was);
  ReleaseDC(nullptr, dc);
  // The face must match case-insensitively, so a face the mapper substituted is rejected.
  return drawn && lstrcmpiW(given, face) == 0;
}

}  // namespace

HFONT FontFor(const TFont& font, int dpi) {
  // Keyed by name, height, bold and dpi. operator[] inserts a null HFONT for a new key, and cached
  // fonts are not deleted here.
  static std::map<std::tuple<std::string, int, bool, int>, HFONT> fonts;
  // The reference stays valid because std::map nodes do not move when others are inserted.
  HFONT& kept = fonts[{font.Name, font.Height, font.Bold, dpi}];
  if (kept) return kept;
  const std::wstring named = Utf16FromCp1251(font.Name);
  // MS Sans Serif's successor, then the sans-serif every Windows since 2000 has.
  for (const wchar_t* face : {named.c_str(), L"Microsoft Sans Serif", L"Tahoma"}) {
    HFONT candidate = Created(face, font, dpi);
    // The first face that passes is cached and returned.
    if (DrawsCyrillic(candidate, face)) return kept = candidate;
    DeleteObject(candidate);
  }
  // If no face passes, Tahoma is cached without the check.
  return kept = Created(L"Tahoma", font, dpi);
}

COLORREF ColourOf(TColor colour) {
  // The ButtonFace flag takes priority over the RGB fields.
  return colour.ButtonFace ? GetSysColor(COLOR_BTNFACE) : RGB(colour.Red, colour.Green, colour.Blue);
}

// A label: static text drawn by the window itself, for the design's
// centring both ways with word wrap, which the system's static text lacks.
#include "toolkit/win32/native.h"

namespace {

// Kept per label window and set by SetLayout. A label without one draws left-aligned on a single
// line.
struct TLayout {
  bool Centred = false, WordWrap = false;
};

TLayout LayoutOf(HWND label) {
  const TLayout* layout = Kept<TLayout>(label);
  return layout ? *layout : TLayout{};
}

UINT FormatOf(const TLayout& layout) {
  // For example, centred with word wrap gives DT_WORDBREAK | DT_CENTER; a plain layout gives
  // DT_SINGLELINE | DT_LEFT.
  return DT_NOPREFIX | (layout.WordWrap ? DT_WORDBREAK : DT_SINGLELINE) | (layout.Centred ? DT_CENTER : DT_LEFT);
}

void Draw(const DRAWITEMSTRUCT& item, const TControl& label) {
  const TLayout layout = LayoutOf(item.hwndItem);
  RECT area = item.rcItem;
  FillRect(item.hDC, &area, GetSysColorBrush(COLOR_BTNFACE));
  const std::wstring text = TextOf(item.hwndItem);
  HGDIOBJ was = SelectObject(item.hDC, FontFor(label.Font(), DpiOf(item.hwndItem)));
  SetTextColor(item.hDC, ColourOf(label.Font().Color));
  SetBkMode(item.hDC, TRANSPARENT);
  const UINT format = FormatOf(layout);
  // DT_CALCRECT measures the text's height, and half the spare height moves the top down: a
  // 40-pixel label with 16 pixels of text starts 12 down. Text taller than the area gets no offset
  // and is clipped at the bottom.
  if (layout.Centred) {
    RECT measured = area;
    DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &measured, format | DT_CALCRECT);
    const int offset = ((area.bottom - area.top) - (measured.bottom - measured.top)) / 2;
    if (offset > 0) area.top += offset;
  }
  DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &area, format);
  SelectObject(item.hDC, was);
}

}  // namespace

// SS_NOTIFY makes the static send STN_CLICKED, which shares BN_CLICKED's value, so it reaches
// Clicked through the form.
TLabel::TLabel(TNativeHandle parent) : TControl(CreateChild(L"STATIC", SS_OWNERDRAW | SS_NOTIFY, parent)) {
  Adopt(HwndOf(this), this);
  OnDraw(HwndOf(this), [this](const DRAWITEMSTRUCT& item) { Draw(item, *this); });
  OnCommand(HwndOf(this), [this] { Clicked(); });
}

void TLabel::SetCaption(std::string_view text) {
  SetWindowTextW(HwndOf(this), Utf16FromCp1251(text).c_str());
  // Asks for a repaint so Draw shows the new text. FALSE skips erasing, since Draw fills the whole
  // area itself.
  InvalidateRect(HwndOf(this), nullptr, FALSE);
}

std::string TLabel::Caption() const { return Cp1251FromUtf16(TextOf(HwndOf(this))); }

// Every label is filled with the window's colour: what shows through a
// transparent one here, as every parent is filled with it.
void TLabel::SetLayout(bool centred, bool wordWrap, bool) {
  // Only a label with a kept layout record takes the new settings.
  if (TLayout* layout = Kept<TLayout>(HwndOf(this))) *layout = {centred, wordWrap};
}

bool TLabel::Fits(std::string_view text) const {
  HWND window = HwndOf(this);
  RECT area{};
  GetClientRect(window, &area);
  RECT needed = area;
  const std::wstring wide = Utf16FromCp1251(text);
  HDC dc = GetDC(window);
  HGDIOBJ was = SelectObject(dc, FontFor(Font(), DpiOf(window)));
  // Measures with the label's own font, density and format. With word wrap, DT_CALCRECT keeps the
  // width and grows the height, so a wrapped text fails only when it is too tall; a single line
  // fails when it is too wide or too tall.
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &needed, FormatOf(LayoutOf(window)) | DT_CALCRECT);
  SelectObject(dc, was);
  ReleaseDC(window, dc);
  return needed.right - needed.left <= area.right - area.left && needed.bottom - needed.top <= area.bottom - area.top;
}

// A multi-line edit; its lines are the text's, not the wrapped rows the
// edit's own line messages count.
#include <vector>

#include "toolkit/win32/native.h"

namespace {

std::vector<std::wstring> LinesOf(HWND edit) {
  const std::wstring text = TextOf(edit);
  std::vector<std::wstring> lines;
  std::size_t from = 0;
  for (std::size_t end; (end = text.find(L"\r\n", from)) != std::wstring::npos; from = end + 2)
    lines.push_back(text.substr(from, end - from));
  lines.push_back(text.substr(from));
  return lines;
}

void SetLines(HWND edit, const std::vector<std::wstring>& lines) {
  std::wstring text;
  for (std::size_t i = 0; i < lines.size(); ++i) (i == 0 ? text : text += L"\r\n") += lines[i];
  SetWindowTextW(edit, text.c_str());
}

}  // namespace

TMemo::TMemo(TNativeHandle parent)
    : TControl(CreateChild(L"EDIT", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_TABSTOP, parent)) {
  Adopt(HwndOf(this), this);
}

void TMemo::SetText(std::span<const std::string_view> lines) {
  std::vector<std::wstring> wide;
  for (std::string_view line : lines) wide.push_back(Utf16FromCp1251(line));
  SetLines(HwndOf(this), wide);
}

// A multi-line edit made without a horizontal scroll wraps its lines, as
// the design's memo does; border and scroll bars are window styles.
void TMemo::SetStyle(bool border, bool readOnly, bool, bool scrollBars) {
  HWND edit = HwndOf(this);
  LONG style = GetWindowLongW(edit, GWL_STYLE) & ~(WS_BORDER | WS_VSCROLL | WS_HSCROLL);
  if (border) style |= WS_BORDER;
  if (scrollBars) style |= WS_VSCROLL;
  SetWindowLongW(edit, GWL_STYLE, style);
  SendMessageW(edit, EM_SETREADONLY, readOnly, 0);
  SetWindowPos(edit, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

std::string TMemoLines::operator[](int index) const {
  const std::vector<std::wstring> lines = LinesOf(HwndOf(&memo_));
  return index >= 0 && index < static_cast<int>(lines.size()) ? Cp1251FromUtf16(lines[static_cast<std::size_t>(index)]) : "";
}

void TMemoLines::Put(int index, std::string_view text) {
  std::vector<std::wstring> lines = LinesOf(HwndOf(&memo_));
  if (index < 0 || index >= static_cast<int>(lines.size())) return;
  lines[static_cast<std::size_t>(index)] = Utf16FromCp1251(text);
  SetLines(HwndOf(&memo_), lines);
}

/*
 * Wraps the system's group-box button and converts its code-page caption to UTF-16.
 */
#include "toolkit/win32/native.h"

TGroupBox::TGroupBox(TNativeHandle parent)
    : TControl(CreateChild(L"BUTTON", BS_GROUPBOX, parent, GroupBoxProcedure)) {
  Adopt(HwndOf(this), this);
}

void TGroupBox::SetCaption(std::string_view text) { SetWindowTextW(HwndOf(this), Utf16FromCp1251(text).c_str()); }

// A one-line text field: the system's EDIT, its text told to a screen
// reader by the system, its name and description by its labels.
#include <string>

#include "toolkit/win32/native.h"
#include "toolkit/win32/system_accessible.h"

namespace {

// Gives a screen reader the field's name and description from the toolkit's labels. Other child
// ids go to the system's object, and so does every other question.
class EditAccessible final : public TSystemAccessible {
 public:
  EditAccessible(IAccessible* system, HWND window, const TEdit& edit)
      : TSystemAccessible(system), window_(window), edit_(edit) {}

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // A screen reader may hold the object after the window is gone; from then on, each call
    // reports the object as disconnected.
    if (!IsWindow(window_)) return CO_E_OBJNOTCONNECTED;
    if (!name) return E_INVALIDARG;
    if (child.vt != VT_I4 || child.lVal != CHILDID_SELF) return system_->get_accName(child, name);
    *name = SysAllocString(Utf16FromCp1251(edit_.Name()).c_str());
    return *name ? S_OK : E_OUTOFMEMORY;
  }

  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    if (!IsWindow(window_)) return CO_E_OBJNOTCONNECTED;
    if (!description) return E_INVALIDARG;
    if (child.vt != VT_I4 || child.lVal != CHILDID_SELF) return system_->get_accDescription(child, description);
    *description = SysAllocString(Utf16FromCp1251(edit_.Description()).c_str());
    return *description ? S_OK : E_OUTOFMEMORY;
  }

 private:
  HWND window_;
  const TEdit& edit_;
};

// What a screen reader was last told.
struct TTold {
  // Kept per window, so Retell raises an event only when a side really differs from what was last
  // told.
  std::string Name, Description;
};

LRESULT CALLBACK EditProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  // Only the client object of a window with an adopted control is replaced. Otherwise, or when
  // ClientObject gives 0, the class procedure answers as usual.
  if (message == WM_GETOBJECT && static_cast<LONG>(l) == OBJID_CLIENT) {
    if (const auto* edit = static_cast<const TEdit*>(ControlOf(window)))
      if (const LRESULT object = ClientObject(window, w, [&](IAccessible* system) {
            return new EditAccessible(system, window, *edit);
          }))
        return object;
  }
  // Enter belongs to the window: an edit of one line would only beep at it.
  if (message == WM_CHAR && (w == '\r' || w == '\n')) return 0;
  // Every other message goes to the system's EDIT, including key-down for Enter.
  return CallClassProcedure(window, message, w, l);
}

}  // namespace

TEdit::TEdit(TNativeHandle parent)
    : TControl(CreateChild(L"EDIT", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, parent, EditProcedure)) {
  HWND window = HwndOf(this);
  Adopt(window, this);
  OnCommand(window, [this] { Changed(); });
}

TEdit::~TEdit() = default;

// With no kept record, this does nothing. Name and description are checked apart, so renaming a
// label raises only a name change while the description event stays quiet.
void TEdit::Retell() {
  HWND window = HwndOf(this);
  TTold* told = Kept<TTold>(window);
  if (!told) return;
  std::string name = Name(), description = Description();
  if (name != told->Name) {
    told->Name = std::move(name);
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
  }
  if (description != told->Description) {
    told->Description = std::move(description);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window, OBJID_CLIENT, CHILDID_SELF);
  }
}

std::string TEdit::Text() const { return Cp1251FromUtf16(TextOf(HwndOf(this))); }

void TEdit::SetText(std::string_view text) { SetWindowTextW(HwndOf(this), Utf16FromCp1251(text).c_str()); }

// This limits only what the user types. A length of 0 lets the system's default maximum apply.
void TEdit::SetMaxLength(int length) { SendMessageW(HwndOf(this), EM_SETLIMITTEXT, static_cast<WPARAM>(length), 0); }

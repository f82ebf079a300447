#include "toolkit/win32/answer_accessible.h"

#include "toolkit/win32/native.h"
#include "toolkit/win32/system_accessible.h"

namespace {

// The system's IAccessible of the button, with the question as description
// and the role and checked state of a radio button, which not every
// system's own account (Wine's) gives.
class AnswerAccessible final : public TSystemAccessible {
 public:
  AnswerAccessible(IAccessible* system, HWND button, const TRadioGroup& group)
      : TSystemAccessible(system), button_(button), group_(group) {}

  // A screen reader may hold the object past the window, and the group with it.
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    if (!IsWindow(button_)) return CO_E_OBJNOTCONNECTED;
    if (!description) return E_INVALIDARG;
    if (child.vt != VT_I4 || child.lVal != CHILDID_SELF) return system_->get_accDescription(child, description);
    *description = SysAllocString(Utf16FromCp1251(group_.Question()).c_str());
    return *description ? S_OK : E_OUTOFMEMORY;
  }

  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!role) return E_INVALIDARG;
    if (child.vt != VT_I4 || child.lVal != CHILDID_SELF) return system_->get_accRole(child, role);
    role->vt = VT_I4;
    role->lVal = ROLE_SYSTEM_RADIOBUTTON;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    const HRESULT got = system_->get_accState(child, state);
    if (FAILED(got) || child.vt != VT_I4 || child.lVal != CHILDID_SELF || state->vt != VT_I4) return got;
    if (SendMessageW(button_, BM_GETCHECK, 0, 0) == BST_CHECKED) state->lVal |= STATE_SYSTEM_CHECKED;
    state->lVal |= STATE_SYSTEM_FOCUSABLE;
    return got;
  }

 private:
  HWND button_;
  const TRadioGroup& group_;
};

}  // namespace

LRESULT AnswerObject(HWND button, WPARAM flags, const TRadioGroup& group) {
  return ClientObject(button, flags, [&](IAccessible* system) { return new AnswerAccessible(system, button, group); });
}

void AnnounceAnswer(HWND button) {
  NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, button, OBJID_CLIENT, CHILDID_SELF);
  NotifyWinEvent(EVENT_OBJECT_FOCUS, button, OBJID_CLIENT, CHILDID_SELF);
}

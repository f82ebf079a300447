/*
 * Wraps the system's standard IAccessible for a window, forwarding every call to it, so that a
 * subclass overrides only the methods it changes. The wrapper keeps its own reference count and
 * holds one reference to the system object, which it releases when destroyed. ClientObject creates
 * the standard client object, lets `make` wrap it, hands the wrapper to the caller through
 * LresultFromObject, and then drops its own reference, so the object lives as long as the caller
 * holds it.
 */
#pragma once
// The system's own account of a control to a screen reader, to build on:
// every method passes to it but for those a control's account overrides.
#include <windows.h>
#include <oleacc.h>

// The class keeps no link to the window, only the system object built for it.
class TSystemAccessible : public IAccessible {
 public:
  // Takes `system`'s reference.
  explicit TSystemAccessible(IAccessible* system) : system_(system) {}
  // Virtual, so the `delete this` in Release runs a subclass's destructor before the system
  // reference is dropped.
  virtual ~TSystemAccessible() { system_->Release(); }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    // IUnknown, IDispatch and IAccessible all answer with the same IAccessible pointer. Any other
    // interface is refused, even one the system object supports.
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // The count is changed with interlocked operations, so AddRef and Release may be called from
  // different threads.
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    // The object deletes itself when the last reference goes. The returned count is read before
    // that, so no member is touched after delete.
    if (left == 0) {
      delete this;
    }
    return static_cast<ULONG>(left);
  }


  // The IDispatch methods go unchanged to the system object.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override { return system_->GetTypeInfoCount(n); }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID l, ITypeInfo** t) override { return system_->GetTypeInfo(i, l, t); }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID r, LPOLESTR* n, UINT c, LCID l, DISPID* d) override {
    return system_->GetIDsOfNames(r, n, c, l, d);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID d, REFIID r, LCID l, WORD f, DISPPARAMS* p, VARIANT* v, EXCEPINFO* e,
                                   UINT* a) override {
    return system_->Invoke(d, r, l, f, p, v, e, a);
  }
  // Each accessor and action forwards its arguments and result unchanged. A subclass replaces the
  // ones it answers itself.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** p) override { return system_->get_accParent(p); }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* n) override { return system_->get_accChildCount(n); }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT c, IDispatch** d) override { return system_->get_accChild(c, d); }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT c, BSTR* s) override { return system_->get_accName(c, s); }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT c, BSTR* s) override { return system_->get_accDescription(c, s); }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT c, VARIANT* v) override { return system_->get_accRole(c, v); }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT c, VARIANT* v) override { return system_->get_accState(c, v); }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT c, BSTR* s) override { return system_->get_accValue(c, s); }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT c, BSTR* s) override { return system_->get_accHelp(c, s); }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* f, VARIANT c, long* t) override {
    return system_->get_accHelpTopic(f, c, t);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT c, BSTR* s) override {
    return system_->get_accKeyboardShortcut(c, s);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* v) override { return system_->get_accFocus(v); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* v) override { return system_->get_accSelection(v); }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT c, BSTR* s) override {
    return system_->get_accDefaultAction(c, s);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long f, VARIANT c) override { return system_->accSelect(f, c); }
  HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* w, long* h, VARIANT c) override {
    return system_->accLocation(x, y, w, h, c);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long d, VARIANT s, VARIANT* e) override { return system_->accNavigate(d, s, e); }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* c) override { return system_->accHitTest(x, y, c); }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT c) override { return system_->accDoDefaultAction(c); }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT c, BSTR s) override { return system_->put_accName(c, s); }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT c, BSTR s) override { return system_->put_accValue(c, s); }

 protected:
  // Protected so that overrides can call the system object for the cases they leave alone.
  IAccessible* system_;

 private:
  // Starts at 1 for the creator's reference, which the creator must Release, as ClientObject does.
  LONG references_ = 1;
};

// The answer to WM_GETOBJECT for `window`'s client object, by an account
// `make` builds on the system's; 0 where the system has none.
template <class Make>
LRESULT ClientObject(HWND window, WPARAM flags, Make make) {
  IAccessible* system = nullptr;
  // A failure answers 0, so the window message gets its default handling.
  if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&system))))
    return 0;
  // The wrapper takes over `system`'s reference, so no separate Release is needed for it here.
  TSystemAccessible* accessible = make(system);
  // LresultFromObject takes its own reference for the caller.
  const LRESULT result = LresultFromObject(__uuidof(IAccessible), flags, accessible);
  // This releases the creator's reference, leaving only the caller's.
  accessible->Release();
  return result;
}

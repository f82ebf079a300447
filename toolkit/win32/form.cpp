// The Win32 side of the window: a top-level window with a fixed single
// frame, its notifications handed to the controls, and the keyboard.
#include "toolkit/form.h"

#include "toolkit/win32/message_loop.h"
#include "toolkit/win32/native.h"

namespace {

constexpr wchar_t WindowClass[] = L"TForm1";
constexpr DWORD FixedSingle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;

// Shared by FocusOn and WM_ACTIVATE. A focus asked for while the window is inactive waits here,
// and the focused child is kept here when the window loses activation.
HWND Saved = nullptr;  // where the focus goes when the window is next active

}  // namespace

// Focus is set at once only when the control's root window is the active one; otherwise it waits
// in Saved until the window is activated.
void FocusOn(HWND window) {
  Saved = window;
  if (GetActiveWindow() == GetAncestor(window, GA_ROOT)) SetFocus(window);
}

class FormWindow {
 public:
  // Messages that come before AttachForm, such as those sent during CreateWindowExW, find no form
  // and take the default path.
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    TForm* form = FormOf(window);
    if (!form) return DefWindowProcW(window, message, w, l);
    switch (message) {
      case WM_COMMAND:
        // BN_CLICKED and STN_CLICKED alike, and a text field's change; double
        // clicks and the rest do nothing.
        if (const auto from = reinterpret_cast<HWND>(l);
            l && (HIWORD(w) == BN_CLICKED || (HIWORD(w) == EN_CHANGE && dynamic_cast<TEdit*>(ControlOf(from)))))
          RunCommand(from);
        return 0;
      case WM_DRAWITEM:
        // Owner-drawn buttons and labels are drawn by the handler each one registered with OnDraw.
        RunDraw(*reinterpret_cast<const DRAWITEMSTRUCT*>(l));
        return TRUE;
      case WM_CTLCOLORSTATIC:
      case WM_CTLCOLORBTN:
      case WM_CTLCOLOREDIT:
        return Colour(reinterpret_cast<HDC>(w), reinterpret_cast<HWND>(l));
      case WM_SIZE:
        // The form hears of every client-area size change, including those made by
        // SetFixedClientSize and Rescale.
        form->ClientResized();
        return 0;
      case WM_ACTIVATE:
        // On leaving, the focused child is remembered. On return it is restored, but only if that
        // window still exists.
        if (LOWORD(w) == WA_INACTIVE) {
          if (HWND focus = GetFocus(); focus && IsChild(window, focus)) Saved = focus;
        } else if (Saved && IsWindow(Saved)) {
          SetFocus(Saved);
        }
        return 0;
      case WM_DPICHANGED:
        Rescale(*form, *reinterpret_cast<const RECT*>(l));
        return 0;
      case WM_CLOSE:
        // DoClose runs first. The default procedure then destroys the window, and its WM_DESTROY
        // ends the message loop.
        form->DoClose();
        return DefWindowProcW(window, message, w, l);
      case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
      case WM_NCDESTROY:
        // After this, FormOf finds no form, so any late message takes the default path.
        DetachForm(window);
        return DefWindowProcW(window, message, w, l);
      default:
        return DefWindowProcW(window, message, w, l);
    }
  }

  // Tab, Enter and the digits belong to the window, as on Linux; the rest
  // goes to the focused control.
  static bool Keyboard(const MSG& message) {
    // Only key-down is taken. Since a taken key is never translated, it makes no WM_CHAR.
    if (message.message != WM_KEYDOWN) return false;
    TForm* form = FormOf(message.hwnd);
    if (!form) return false;
    const auto key = static_cast<int>(message.wParam);
    // Shift held makes GetKeyState negative and moves backward. The result is MoveFocus's own, so
    // a Tab that moves nothing still reaches the control.
    if (key == VK_TAB) return form->MoveFocus(GetKeyState(VK_SHIFT) >= 0);
    if (key == VK_RETURN) return form->PressDefault();
    if (key >= '0' && key <= '9') return form->ChooseNumber(key - '0');
    // Top-row and keypad digits give the same number; for example, '7' and VK_NUMPAD7 both pass 7.
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return form->ChooseNumber(key - VK_NUMPAD0);
    return false;
  }

 private:
  // Answers the WM_CTLCOLOR messages: the control draws its text in the colour set here and paints
  // its background with the returned brush. A child with no adopted control gets the button-face
  // colours.
  static LRESULT Colour(HDC dc, HWND child) {
    const TControl* control = ControlOf(child);
    // A text field in the system's colours for text typed in.
    if (dynamic_cast<const TEdit*>(control)) {
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      SetBkColor(dc, GetSysColor(COLOR_WINDOW));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    SetTextColor(dc, control ? ColourOf(control->Font().Color) : GetSysColor(COLOR_BTNTEXT));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
  }

  // A window moved to a screen of another density: where Windows suggests
  // on that screen, with fonts, places and sizes anew, not centred again.
  static void Rescale(TForm& form, const RECT& suggested) {
    // The design client size is read before the move and put back after it, so the suggested
    // rectangle decides only the position.
    const int width = form.ClientWidth(), height = form.ClientHeight();
    SetWindowPos(HwndOf(&form), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    for (const auto& control : form.controls_) {
      // Setting each control's font and bounds again to the same values applies them afresh at the
      // window's new density.
      control->SetFont(control->Font());
      control->SetBounds(control->Left(), control->Top(), control->Width(), control->Height());
    }
    form.SetFixedClientSize(width, height);
    form.placed_ = form.OuterSize();
  }
};

bool IsFormKey(const MSG& message) { return FormWindow::Keyboard(message); }

namespace {

HWND CreateFormWindow(TForm* form) {
  // The window class is registered only once, on the first form, when the static is first
  // initialised.
  static const ATOM registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = FormWindow::Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // COLOR_BTNFACE + 1 is how a system colour is given as a class brush; it matches the face
    // colour that labels and Colour fill with.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = WindowClass;
    return RegisterClassExW(&windowClass);
  }();
  (void)registered;
  HWND window = CreateWindowExW(0, WindowClass, L"", FixedSingle, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
  // Both links are made before the constructor returns, so messages after creation find the form.
  AttachForm(window, form);
  Attach(window, form);
  return window;
}

// Grows an empty rectangle by the frame at the window's density, so right minus left is the width
// the frame adds, and bottom minus top its height.
RECT Frame(HWND window) {
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectAtDpi(frame, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)),
                        static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)), DpiOf(window));
  return frame;
}

}  // namespace

TForm::TForm() : TControl(CreateFormWindow(this)) {}

TForm::~TForm() {
  // A close may already have destroyed the window, so DestroyWindow runs only if the window still
  // exists.
  if (IsWindow(HwndOf(this))) DestroyWindow(HwndOf(this));
}

std::string TForm::Caption() const { return Cp1251FromUtf16(TextOf(HwndOf(this))); }

void TForm::SetCaption(std::string_view text) { SetWindowTextW(HwndOf(this), Utf16FromCp1251(text).c_str()); }

void TForm::SetFixedSingleBorder() {
  // A new style alone leaves the old frame drawn; SWP_FRAMECHANGED makes the window recompute and
  // repaint it.
  SetWindowLongW(HwndOf(this), GWL_STYLE, FixedSingle);
  SetWindowPos(HwndOf(this), nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

// The icon resource, made from the same picture at build time, at the sizes
// the title bar and the task bar ask for.
void TForm::SetIcon(const char* const*) {
  HWND window = HwndOf(this);
  const int dpi = DpiOf(window);
  // Resource 1 is loaded at the small and at the big icon size for this density. If a load fails,
  // that icon is left as it was.
  for (auto [which, metric] : {std::pair{ICON_SMALL, SM_CXSMICON}, std::pair{ICON_BIG, SM_CXICON}}) {
    const int size = SystemMetricAtDpi(metric, dpi);
    HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, LR_DEFAULTCOLOR);
    if (icon) SendMessageW(window, WM_SETICON, static_cast<WPARAM>(which), reinterpret_cast<LPARAM>(icon));
  }
}

int TForm::ClientWidth() const {
  RECT client;
  GetClientRect(HwndOf(this), &client);
  // Client pixels go back to design units at the window's density.
  return Unscaled(client.right, DpiOf(HwndOf(this)));
}

int TForm::ClientHeight() const {
  RECT client;
  GetClientRect(HwndOf(this), &client);
  return Unscaled(client.bottom, DpiOf(HwndOf(this)));
}

TForm::TSize TForm::FrameSize() const {
  const RECT frame = Frame(HwndOf(this));
  const int dpi = DpiOf(HwndOf(this));
  return {Unscaled(frame.right - frame.left, dpi), Unscaled(frame.bottom - frame.top, dpi)};
}

TForm::TSize TForm::OuterSize() const {
  RECT outer;
  GetWindowRect(HwndOf(this), &outer);
  const int dpi = DpiOf(HwndOf(this));
  return {Unscaled(outer.right - outer.left, dpi), Unscaled(outer.bottom - outer.top, dpi)};
}

TForm::TSize TForm::ScreenSize() const {
  const int dpi = DpiOf(HwndOf(this));
  // The primary display's pixel size, turned into design units at this window's density.
  return {Unscaled(GetSystemMetrics(SM_CXSCREEN), dpi), Unscaled(GetSystemMetrics(SM_CYSCREEN), dpi)};
}

bool TForm::Shown() const { return IsWindowVisible(HwndOf(this)); }

void TForm::SetFixedClientSize(int width, int height) {
  HWND window = HwndOf(this);
  const int dpi = DpiOf(window);
  const RECT frame = Frame(window);
  // The scaled design size plus the frame's extra. For example, a client of 400 that Scaled makes
  // 600, with a frame adding 16, gives a window 616 wide.
  SetWindowPos(window, nullptr, 0, 0, Scaled(width, dpi) + frame.right - frame.left,
               Scaled(height, dpi) + frame.bottom - frame.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::MoveTo(int left, int top) {
  const int dpi = DpiOf(HwndOf(this));
  SetWindowPos(HwndOf(this), nullptr, Scaled(left, dpi), Scaled(top, dpi), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::ShowWindow() {
  ::ShowWindow(HwndOf(this), SW_SHOWNORMAL);
  UpdateWindow(HwndOf(this));
}

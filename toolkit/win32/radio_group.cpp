// The Win32 side of the radio group: a group box holding one radio button
// per answer. The buttons check only when told, so that the program's own
// changes never reach the click handler.
#include <cstdlib>
#include <vector>

#include "toolkit/answer_rows.h"
#include "toolkit/win32/answer_accessible.h"
#include "toolkit/win32/message_loop.h"
#include "toolkit/win32/native.h"

namespace {

// The radio group whose answer `window` is; none for any other window, the
// group's own among them.
TRadioGroup* GroupOfAnswer(HWND window) {
  auto* group = dynamic_cast<TRadioGroup*>(ControlOf(window));
  return group && window != HwndOf(group) ? group : nullptr;
}

// Windows clicks an unchecked radio button that the focus comes to; the
// respondent has chosen nothing by that.
bool Focusing = false;

LRESULT CALLBACK AnswerProcedure(HWND button, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_GETOBJECT && static_cast<LONG>(l) == OBJID_CLIENT) {
    if (const TRadioGroup* group = GroupOfAnswer(button))
      if (const LRESULT object = AnswerObject(button, w, *group)) return object;
  } else if (message == WM_SETFOCUS) {
    Focusing = true;
    const LRESULT result = CallClassProcedure(button, message, w, l);
    Focusing = false;
    return result;
  }
  return CallClassProcedure(button, message, w, l);
}

}  // namespace

struct TRadioGroup::TAnswers {
  TRadioGroup& group;
  std::vector<HWND> buttons;  // created as needed, reused across lists
  int count = 0;
  int chosen = -1;

  void Check(int index) {
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
      SendMessageW(buttons[static_cast<std::size_t>(i)], BM_SETCHECK, i == index ? BST_CHECKED : BST_UNCHECKED, 0);
    chosen = index;
  }

  void Clicked(int index) {
    if (!Focusing) group.AnswerPressed(index);
  }

  int Focused() const {
    for (int i = 0; i < count; ++i)
      if (GetFocus() == buttons[static_cast<std::size_t>(i)]) return i;
    return -1;
  }

  void Arrange() {
    HWND frame = HwndOf(&group);
    const int dpi = DpiOf(frame);
    TEXTMETRICW metrics{};
    HDC dc = GetDC(frame);
    HGDIOBJ was = SelectObject(dc, FontFor(group.Font(), USER_DEFAULT_SCREEN_DPI));
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, was);
    ReleaseDC(frame, dc);
    HFONT font = FontFor(group.Font(), dpi);
    for (HWND button : buttons) SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    for (int i = 0; i < count; ++i) {
      const TAnswerRow row = AnswerRow(i, count, group.Width(), group.Height(), metrics.tmHeight);
      SetWindowPos(buttons[static_cast<std::size_t>(i)], nullptr, Scaled(row.Left, dpi), Scaled(row.Top, dpi),
                   Scaled(row.Width, dpi), Scaled(row.Height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }

  void Add() {
    const int index = static_cast<int>(buttons.size());
    HWND button = CreateChild(L"BUTTON", BS_RADIOBUTTON | WS_TABSTOP, HwndOf(&group), AnswerProcedure);
    Attach(button, &group);
    OnCommand(button, [this, index] { Clicked(index); });
    buttons.push_back(button);
  }
};

TRadioGroup::TRadioGroup(TNativeHandle parent)
    : TControl(CreateChild(L"BUTTON", BS_GROUPBOX, parent, GroupBoxProcedure)), answers_(new TAnswers{*this, {}}) {
  Adopt(HwndOf(this), this);
}

TRadioGroup::~TRadioGroup() = default;

void TRadioGroup::SetCaption(std::string_view text) { SetWindowTextW(HwndOf(this), Utf16FromCp1251(text).c_str()); }

int TRadioGroup::ItemIndex() const { return answers_->chosen; }

void TRadioGroup::ShowChosen(int index) { answers_->Check(index); }

void TRadioGroup::FocusAnswer(int index, TFocusCause cause) {
  HWND button = answers_->buttons[static_cast<std::size_t>(index)];
  // The focus may stay on the same button from one question to the next:
  // told anew, a screen reader reads the new question with it.
  if (cause == TFocusCause::FreshQuestion && GetFocus() == button) AnnounceAnswer(button);
  FocusOn(button);
}

void TRadioGroup::PressAnswer(int index) { AnswerPressed(index); }

void TRadioGroup::BoundsChanged() { answers_->Arrange(); }

// The arrow keys move the choice within the list, as Qt's do.
bool MoveChoice(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  TRadioGroup* group = GroupOfAnswer(message.hwnd);
  if (!group) return false;
  int step = 0;
  if (message.wParam == VK_UP || message.wParam == VK_LEFT) step = -1;
  if (message.wParam == VK_DOWN || message.wParam == VK_RIGHT) step = 1;
  const int to = group->Answers().Focused() + step;
  if (step == 0 || to < 0 || to >= group->Items().Count()) return step != 0;
  group->ChooseNumber(to + 1);
  return true;
}

// A press on an answer that is the second of a double click whose first
// press went elsewhere (to "Далее", which brought this list up) would choose
// an answer nobody has read: it is dropped, as on Linux.
bool IsStrayDoubleClick(const MSG& message) {
  static HWND lastWindow = nullptr;
  static DWORD lastTime = 0;
  static POINT lastPoint{};
  if (message.message != WM_LBUTTONDOWN && message.message != WM_LBUTTONDBLCLK) return false;
  const bool nearby = std::abs(message.pt.x - lastPoint.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                    std::abs(message.pt.y - lastPoint.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
  const bool stray = GroupOfAnswer(message.hwnd) && lastWindow && lastWindow != message.hwnd && nearby &&
                     message.time - lastTime <= GetDoubleClickTime();
  lastWindow = message.hwnd;
  lastTime = message.time;
  lastPoint = message.pt;
  return stray;
}

void TRadioItems::Clear() {
  TRadioGroup::TAnswers& answers = group_.Answers();
  group_.SetItemIndex(-1);
  for (HWND button : answers.buttons) ShowWindow(button, SW_HIDE);
  answers.count = 0;
}

void TRadioItems::Add(std::string_view text) {
  TRadioGroup::TAnswers& answers = group_.Answers();
  if (answers.count == static_cast<int>(answers.buttons.size())) answers.Add();
  HWND button = answers.buttons[static_cast<std::size_t>(answers.count++)];
  SetWindowTextW(button, Utf16FromCp1251(text).c_str());
  answers.Arrange();
  ShowWindow(button, SW_SHOWNA);
}

int TRadioItems::Count() const { return group_.Answers().count; }

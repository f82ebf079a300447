// The Win32 side of the radio group: a group box holding one radio button
// per answer. The buttons check only when told, so that the program's own
// changes never reach the click handler.
#include <vector>

#include "toolkit/answer_rows.h"
#include "toolkit/win32/answer_accessible.h"
#include "toolkit/win32/message_loop.h"
#include "toolkit/win32/native.h"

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
    if (index >= count || !group.Showing()) return;
    Check(index);
    if (group.onClick_) group.onClick_(&group);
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
    HWND button = CreateChild(L"BUTTON", BS_RADIOBUTTON | WS_TABSTOP, HwndOf(&group));
    Attach(button, &group);
    OnCommand(button, [this, index] { Clicked(index); });
    MakeAnswerAccessible(button, group);
    buttons.push_back(button);
  }
};

TRadioGroup::TRadioGroup(TNativeHandle parent)
    : TControl(CreateChild(L"BUTTON", BS_GROUPBOX, parent)), answers_(new TAnswers{*this, {}}) {
  Adopt(HwndOf(this), this);
  ForwardToWindow(HwndOf(this));
}

TRadioGroup::~TRadioGroup() = default;

void TRadioGroup::SetCaption(std::string_view text) { SetWindowTextW(HwndOf(this), Wide(text).c_str()); }

int TRadioGroup::ItemIndex() const { return answers_->chosen; }

void TRadioGroup::SetItemIndex(int index) {
  if (index >= 0 && index < answers_->count) {
    answers_->Check(index);
    return;
  }
  answers_->Check(-1);
  // A cleared list is a fresh question: the keyboard starts on its first
  // answer, unless the respondent has put the focus on another control. (An
  // answer hidden with the focus leaves it on the frame.)
  HWND focus = GetFocus();
  HWND frame = HwndOf(this);
  const bool ours = !focus || focus == GetAncestor(frame, GA_ROOT) || focus == frame || IsChild(frame, focus);
  if (answers_->count == 0 || !ours) return;
  HWND first = answers_->buttons[0];
  // The focus may stay on the same button from one question to the next:
  // told anew, a screen reader reads the new question with it.
  if (GetFocus() == first) AnnounceAnswer(first);
  FocusOn(first);
}

bool TRadioGroup::TakeFocus() {
  if (!Showing() || answers_->count == 0) return false;
  const int chosen = answers_->chosen;
  FocusOn(answers_->buttons[static_cast<std::size_t>(chosen == -1 ? 0 : chosen)]);
  return true;
}

void TRadioGroup::ChooseAnswer(int index) {
  FocusOn(answers_->buttons[static_cast<std::size_t>(index)]);
  answers_->Clicked(index);
}

void TRadioGroup::BoundsChanged() { answers_->Arrange(); }

// The arrow keys move the choice within the list, as Qt's do.
bool MoveChoice(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  auto* group = dynamic_cast<TRadioGroup*>(ControlOf(message.hwnd));
  if (!group || message.hwnd == HwndOf(group)) return false;
  int step = 0;
  if (message.wParam == VK_UP || message.wParam == VK_LEFT) step = -1;
  if (message.wParam == VK_DOWN || message.wParam == VK_RIGHT) step = 1;
  const int to = group->Answers().Focused() + step;
  if (step == 0 || to < 0 || to >= group->Items().Count()) return step != 0;
  group->ChooseNumber(to + 1);
  return true;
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
  SetWindowTextW(button, Wide(text).c_str());
  answers.Arrange();
  ShowWindow(button, SW_SHOWNA);
}

int TRadioItems::Count() const { return group_.Answers().count; }

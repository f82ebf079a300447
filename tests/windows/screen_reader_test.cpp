// What a Windows screen reader (NVDA, Narrator) is told through MSAA, in the
// program's own process, as the window's own keys walk the interview: on
// every screen the focus comes to the first answer, the system tells of it,
// and the answer's accessible name is its text, its role a radio button,
// its description the screen's question and sub-item; the chosen answer is
// told of as focused and checked. (Wine hands MSAA
// objects to no other process, so the program is run here.)
#include <gtest/gtest.h>
#include <windows.h>
#include <oleacc.h>

#include <string>
#include <vector>

#include "app/form1.h"
#include "questionnaire/recording.h"
#include "questionnaire/sequencer.h"
#include "tests/example_answers.h"
#include "text/utf16_windows.h"
#include "toolkit/application.h"
#include "toolkit/win32/message_loop.h"
#include "toolkit/win32/native.h"

namespace {

std::vector<HWND> FocusEvents, DescriptionEvents;

void CALLBACK TellEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
  if (object != OBJID_CLIENT || child != CHILDID_SELF) return;
  (event == EVENT_OBJECT_FOCUS ? FocusEvents : DescriptionEvents).push_back(window);
}

void Pump() {
  MSG message;
  for (int round = 0; round < 3; ++round) {
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) Dispatch(message);
    Sleep(20);
  }
}

// What the system does in its own time (activating the window, telling of
// the focus), waited for on a busy machine: up to five seconds.
template <class Done>
void PumpUntil(Done done) {
  for (int round = 0; round < 80 && !done(); ++round) Pump();
}

void Key(WPARAM key) {
  PostMessageW(GetFocus(), WM_KEYDOWN, key, 1);
  PostMessageW(GetFocus(), WM_KEYUP, key, 0xC0000001);
  Pump();
}

struct TTold {
  std::wstring Name, Description, Value;
  long Role = 0, State = 0;
};

TTold Told(HWND window) {
  IAccessible* accessible = nullptr;
  EXPECT_EQ(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&accessible)),
            S_OK);
  TTold told;
  if (!accessible) return told;
  VARIANT self;
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  if (accessible->get_accName(self, &text) == S_OK) told.Name = text;
  SysFreeString(text);
  text = nullptr;
  if (accessible->get_accDescription(self, &text) == S_OK) told.Description = text;
  SysFreeString(text);
  text = nullptr;
  if (accessible->get_accValue(self, &text) == S_OK && text) told.Value = text;
  SysFreeString(text);
  VARIANT role;
  VariantInit(&role);
  if (accessible->get_accRole(self, &role) == S_OK && role.vt == VT_I4) told.Role = role.lVal;
  VARIANT state;
  VariantInit(&state);
  if (accessible->get_accState(self, &state) == S_OK && state.vt == VT_I4) told.State = state.lVal;
  accessible->Release();
  return told;
}

}  // namespace

TEST(WindowsScreenReader, EveryScreenTellsItsQuestionAsTheFocusComes) {
  CoInitialize(nullptr);
  HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, TellEvent, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  Application->Initialize();
  Application->CreateForm(Form1);
  SetForegroundWindow(HwndOf(Form1));
  SetActiveWindow(HwndOf(Form1));
  PumpUntil([] { return GetFocus() != nullptr; });
  for (int screen = 0; screen < 36; ++screen) {
    SCOPED_TRACE("screen " + std::to_string(screen + 1));
    PumpUntil([] { return !FocusEvents.empty() && FocusEvents.back() == GetFocus(); });
    HWND focus = GetFocus();
    ASSERT_NE(focus, nullptr);
    ASSERT_FALSE(FocusEvents.empty());
    EXPECT_EQ(FocusEvents.back(), focus) << "the focus was not told of on this screen";
    std::wstring question = Utf16FromCp1251(Form1->L1->Caption());
    if (Form1->Box2->Visible()) question += L" " + Utf16FromCp1251(Form1->L2->Caption());
    const TTold told = Told(focus);
    EXPECT_EQ(told.Role, ROLE_SYSTEM_RADIOBUTTON);
    EXPECT_EQ(told.Name, TextOf(focus));
    EXPECT_EQ(told.Name.substr(0, 4), L" (1)");
    EXPECT_EQ(told.Description, question);
    EXPECT_FALSE(told.State & STATE_SYSTEM_CHECKED);
    FocusEvents.clear();
    Key('0' + ExampleAnswers[static_cast<std::size_t>(screen)]);
    // The chosen answer has the focus, and is told of as checked.
    const TTold chosen = Told(GetFocus());
    EXPECT_EQ(chosen.Name.substr(0, 4), L" (" + std::to_wstring(ExampleAnswers[static_cast<std::size_t>(screen)]) + L")");
    EXPECT_TRUE(chosen.State & STATE_SYSTEM_CHECKED);
    EXPECT_TRUE(chosen.State & STATE_SYSTEM_FOCUSED);
    Key(VK_RETURN);
  }
  EXPECT_EQ(Step, 12);
  UnhookWinEvent(hook);
}

// Recording: the code's screen comes first, its field focused and named by
// its label, described by what to type; what is typed is its value, and
// each new reason is told of and is its description; a code typed in and
// Enter bring question 1, told as without recording.
TEST(WindowsScreenReader, TheCodesScreenNamesItsField) {
  CoInitialize(nullptr);
  HWINEVENTHOOK focus =
      SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, TellEvent, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  HWINEVENTHOOK described = SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr,
                                            TellEvent, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  StartRecording(Utf8FromUtf16(std::wstring(folder) + L"sf36-screen-reader.csv"));
  Application->Initialize();
  Application->CreateForm(Form1);
  SetForegroundWindow(HwndOf(Form1));
  SetActiveWindow(HwndOf(Form1));
  PumpUntil([] { return GetFocus() == HwndOf(Form1->Edit1) && !FocusEvents.empty(); });
  HWND edit = HwndOf(Form1->Edit1);
  ASSERT_EQ(GetFocus(), edit);
  EXPECT_EQ(FocusEvents.back(), edit) << "the focus on the field was not told of";
  const TTold field = Told(edit);
  EXPECT_EQ(field.Role, ROLE_SYSTEM_TEXT);
  EXPECT_EQ(field.Name, L"Код участника");
  EXPECT_EQ(field.Description, L"Введите код: от 1 до 32 букв, цифр и знаков - _ . /");
  EXPECT_EQ(field.Value, L"");
  // A digit alone will not do, and the field says why.
  DescriptionEvents.clear();
  PostMessageW(edit, WM_CHAR, L'1', 1);
  PumpUntil([] { return !DescriptionEvents.empty(); });
  EXPECT_EQ(DescriptionEvents, std::vector<HWND>{edit}) << "the new reason was not told of";
  const TTold refused = Told(edit);
  EXPECT_EQ(refused.Value, L"1");
  EXPECT_EQ(refused.Description, L"В коде нужна хотя бы одна буква");
  PostMessageW(edit, WM_CHAR, L'\b', 1);
  Pump();
  FocusEvents.clear();
  for (wchar_t c : std::wstring(L"Ф-1")) PostMessageW(GetFocus(), WM_CHAR, c, 1);
  Pump();
  EXPECT_EQ(TextOf(edit), L"Ф-1") << "Cyrillic typed in";
  const TTold typed = Told(edit);
  EXPECT_EQ(typed.Value, L"Ф-1") << "the value a screen reader reads back";
  EXPECT_EQ(typed.Description, L"") << "a code that will do needs no reason";
  Key(VK_RETURN);
  PumpUntil([] { return !FocusEvents.empty() && FocusEvents.back() == GetFocus(); });
  EXPECT_EQ(Step, 1);
  const TTold first = Told(GetFocus());
  EXPECT_EQ(first.Role, ROLE_SYSTEM_RADIOBUTTON);
  EXPECT_EQ(first.Name.substr(0, 4), L" (1)");
  EXPECT_EQ(first.Description, Utf16FromCp1251(Form1->L1->Caption()));
  UnhookWinEvent(focus);
  UnhookWinEvent(described);
}

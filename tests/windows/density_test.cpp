// The window at the screen's density by each way Windows 7 to 11 tell it:
// Windows 10's per-window calls, 8.1's per-monitor one, 7's system density.
// Wine has every function, so the test takes the older ways itself, before
// the window exists, as the lookups would on those systems. Run with
// SF36_DENSITY_SOURCE (window, monitor, system) and SF36_DPI, the density
// the prefix is set to. Then, at that density, the results' line of a
// recorded interview whose study file has a long Cyrillic name.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/form1.h"
#include "questionnaire/recording.h"
#include "tests/example_answers.h"
#include "text/utf16_windows.h"
#include "toolkit/application.h"
#include "toolkit/win32/message_loop.h"
#include "toolkit/win32/native.h"

namespace {

void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) Dispatch(message);
}

std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Every shown control where the design puts it, at the density, inside the
// client area; its font the design's height at the density.
void ExpectLaidOut(const std::vector<TControl*>& controls, int dpi) {
  RECT client;
  GetClientRect(HwndOf(Form1), &client);
  for (TControl* control : controls) {
    if (!control->Showing()) continue;
    HWND window = HwndOf(control);
    RECT bounds;
    GetWindowRect(window, &bounds);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&bounds), 2);
    SCOPED_TRACE(Cp1251FromUtf16(TextOf(window)));
    EXPECT_EQ(bounds.left, Scaled(control->Left(), dpi));
    EXPECT_EQ(bounds.top, Scaled(control->Top(), dpi));
    EXPECT_EQ(bounds.right - bounds.left, Scaled(control->Width(), dpi));
    EXPECT_EQ(bounds.bottom - bounds.top, Scaled(control->Height(), dpi));
    RECT onForm = bounds;
    MapWindowPoints(GetParent(window), HwndOf(Form1), reinterpret_cast<POINT*>(&onForm), 2);
    EXPECT_TRUE(onForm.left >= 0 && onForm.top >= 0 && onForm.right <= client.right && onForm.bottom <= client.bottom)
        << "outside the client area " << client.right << " x " << client.bottom;
    LOGFONTW font{};
    ASSERT_TRUE(GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font));
    EXPECT_EQ(-font.lfHeight, Scaled(control->Font().Height, dpi));
  }
}

void AnswerAll() {
  for (int screen = 0; screen < 36; ++screen) {
    Form1->RG1->ChooseNumber(ExampleAnswers[static_cast<std::size_t>(screen)]);
    (Form1->Button1->Visible() ? Form1->Button1 : Form1->Button2)->Press();
    Pump();
  }
}

}  // namespace

TEST(WindowsDensity, TheWindowIsLaidOutAtTheScreensDensity) {
  const std::string source = Setting("SF36_DENSITY_SOURCE");
  const int dpi = std::atoi(Setting("SF36_DPI").c_str());
  ASSERT_GT(dpi, 0) << "SF36_DPI is not set";
  if (source == "monitor") UseDensitySource(TDensitySource::Monitor);
  else if (source == "system") UseDensitySource(TDensitySource::System);
  else ASSERT_EQ(source, "window");
  EXPECT_EQ(static_cast<int>(DensitySource()), static_cast<int>(source == "window"    ? TDensitySource::Window
                                                                 : source == "monitor" ? TDensitySource::Monitor
                                                                                       : TDensitySource::System));

  Application->Initialize();
  Application->CreateForm(Form1);
  Pump();
  ASSERT_EQ(DpiOf(HwndOf(Form1)), dpi);
  RECT client;
  GetClientRect(HwndOf(Form1), &client);
  EXPECT_GE(client.right, Scaled(398, dpi));
  EXPECT_GE(client.bottom, Scaled(279, dpi));
  // The frame the system draws: the outer size less the client area.
  RECT outer;
  GetWindowRect(HwndOf(Form1), &outer);
  RECT frame{0, 0, client.right, client.bottom};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(HwndOf(Form1), GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(HwndOf(Form1), GWL_EXSTYLE)));
  EXPECT_EQ(outer.right - outer.left, frame.right - frame.left);
  EXPECT_EQ(outer.bottom - outer.top, frame.bottom - frame.top);

  const std::vector<TControl*> controls{Form1->RG1, Form1->Box1, Form1->Button1, Form1->L1, Form1->Box2,
                                        Form1->L2,  Form1->Label3, Form1->Button2, Form1->Memo1};
  for (int screen = 0; screen < 36; ++screen) {
    SCOPED_TRACE("screen " + std::to_string(screen + 1));
    if (screen == 0 || screen == 3) ExpectLaidOut(controls, dpi);
    Form1->RG1->ChooseNumber(ExampleAnswers[static_cast<std::size_t>(screen)]);
    (Form1->Button1->Visible() ? Form1->Button1 : Form1->Button2)->Press();
    Pump();
  }
  ASSERT_TRUE(Form1->Memo1->Showing());
  SCOPED_TRACE("results");
  ExpectLaidOut(controls, dpi);
}

// Saved or not, the line keeps the name's start and its extension, gives up
// its middle, and its text, laid out in the label's own font with the
// system's word breaks, takes no more than the label's client area.
class WindowsLongName : public testing::TestWithParam<bool> {};

TEST_P(WindowsLongName, TheSavedLineShowsWhole) {
  const bool saved = GetParam();
  const int dpi = std::atoi(Setting("SF36_DPI").c_str());
  ASSERT_GT(dpi, 0) << "SF36_DPI is not set";
  std::wstring name;
  while (name.size() < 116) name += L"Исследование_качества_жизни_";
  name = name.substr(0, 116) + L".csv";
  wchar_t temporary[MAX_PATH];
  GetTempPathW(MAX_PATH, temporary);
  const std::wstring folder = std::wstring(temporary) + (saved ? L"" : L"missing\\");
  DeleteFileW((folder + name).c_str());
  StartRecording(Utf8FromUtf16(folder + name));
  Application->Initialize();
  Application->CreateForm(Form1);
  Pump();
  for (wchar_t c : std::wstring(L"P-1")) SendMessageW(HwndOf(Form1->Edit1), WM_CHAR, c, 1);
  Form1->Button1->Press();
  Pump();
  AnswerAll();
  ASSERT_TRUE(Form1->Memo1->Showing());
  ASSERT_TRUE(Form1->Label4->Showing());
  EXPECT_EQ(GetFileAttributesW((folder + name).c_str()) != INVALID_FILE_ATTRIBUTES, saved);

  HWND label = HwndOf(Form1->Label4);
  const std::wstring line = TextOf(label);
  const std::wstring start = saved ? L"Сохранено: участник P-1, " : L"НЕ сохранено: участник P-1, ";
  ASSERT_EQ(line.substr(0, start.size()), start) << Utf8FromUtf16(line);
  std::wstring shown = line.substr(start.size());
  if (!saved) shown = shown.substr(0, shown.find(L':'));
  const std::size_t ellipsis = shown.find(L'…');
  ASSERT_NE(ellipsis, std::wstring::npos) << Utf8FromUtf16(shown);
  EXPECT_GE(ellipsis, 8u);
  EXPECT_EQ(name.substr(0, ellipsis), shown.substr(0, ellipsis)) << Utf8FromUtf16(shown);
  const std::wstring end = shown.substr(ellipsis + 1);
  EXPECT_TRUE(end.size() > 4 && name.ends_with(end)) << Utf8FromUtf16(shown);

  RECT area;
  GetClientRect(label, &area);
  EXPECT_EQ(area.right, Scaled(Form1->Label4->Width(), dpi));
  RECT needed = area;
  HDC dc = GetDC(label);
  HGDIOBJ was = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
  DrawTextW(dc, line.c_str(), static_cast<int>(line.size()), &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_CENTER);
  SelectObject(dc, was);
  ReleaseDC(label, dc);
  EXPECT_LE(needed.right - needed.left, area.right) << "cut at the side";
  EXPECT_LE(needed.bottom - needed.top, area.bottom) << "cut at the bottom";
  RECT client, onForm;
  GetClientRect(HwndOf(Form1), &client);
  GetWindowRect(label, &onForm);
  MapWindowPoints(nullptr, HwndOf(Form1), reinterpret_cast<POINT*>(&onForm), 2);
  EXPECT_LE(onForm.bottom, client.bottom) << "the label runs out of the window";
}

INSTANTIATE_TEST_SUITE_P(SavedOrNot, WindowsLongName, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Saved" : "NotSaved"; });

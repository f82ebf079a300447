// Looks at the running sf36.exe from outside, as a screen reader or a
// person's eye would, and prints what it finds in UTF-8:
//   window_probe title      the window's title
//   window_probe screen     the texts of the labels shown, one a line
//   window_probe buttons    the buttons shown, one a line: each answer
//                           "(x) text" when chosen and "( ) text" when not,
//                           then the push buttons' texts
//   window_probe memo       the memo's text
//   window_probe geometry   client width and height, outer left, top, width
//                           and height, and the screen's density
//   window_probe outside    every shown control not wholly in the client area
//   window_probe message    the texts of a message box shown, one a line;
//                           then its OK pressed (status 1 before it has any)
//   window_probe version EXE  the file's version, description and product
//                           name from its version resource, and the sizes
//                           of its icon resource 1 that Windows finds
//   window_probe serve      the above, one a line from standard input, each
//                           answer ended by a line of \x1e and its status
// Exit status 1 where no window is found.
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return "";
  std::string out(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                               nullptr, 0, nullptr, nullptr)),
                  '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), static_cast<int>(out.size()),
                      nullptr, nullptr);
  return out;
}

std::wstring TextOf(HWND window) {
  const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

BOOL CALLBACK AddChild(HWND child, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
  return TRUE;
}

std::vector<HWND> Children(HWND window) {
  std::vector<HWND> children;
  EnumChildWindows(window, AddChild, reinterpret_cast<LPARAM>(&children));
  return children;
}

void Print(const std::wstring& line) { std::printf("%s\n", Utf8(line).c_str()); }

int Version(const wchar_t* file) {
  DWORD ignored = 0;
  std::vector<char> data(GetFileVersionInfoSizeW(file, &ignored));
  if (data.empty() || !GetFileVersionInfoW(file, 0, static_cast<DWORD>(data.size()), data.data())) return 1;
  for (const wchar_t* name : {L"FileVersion", L"FileDescription", L"ProductName"}) {
    wchar_t* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\041904B0\\") + name;
    if (!VerQueryValueW(data.data(), path.c_str(), reinterpret_cast<void**>(&value), &length)) return 1;
    Print(value);
  }
  HMODULE module = LoadLibraryExW(file, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  std::wstring sizes;
  for (int size : {16, 32, 48, 256}) {
    HICON icon = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0));
    ICONINFO info{};
    BITMAP bitmap{};
    if (icon && GetIconInfo(icon, &info) && GetObjectW(info.hbmColor, sizeof bitmap, &bitmap))
      sizes += (sizes.empty() ? L"" : L" ") + std::to_wstring(bitmap.bmWidth);
  }
  Print(sizes);
  return 0;
}

int Look(const std::string& what, const std::string& file) {
  if (what == "version" && !file.empty()) return Version(std::wstring(file.begin(), file.end()).c_str());
  if (what == "message") {
    HWND box = FindWindowW(L"#32770", nullptr);
    if (!box) return 1;
    // The box may be up before its text is.
    std::vector<std::wstring> texts;
    for (HWND child : Children(box))
      if (ClassOf(child) == L"Static" && !TextOf(child).empty()) texts.push_back(TextOf(child));
    if (texts.empty()) return 1;
    for (const std::wstring& text : texts) Print(text);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    return 0;
  }
  HWND window = FindWindowW(L"TForm1", nullptr);
  if (!window) return 1;
  if (what == "title") {
    Print(TextOf(window));
  } else if (what == "buttons") {
    std::vector<std::wstring> pushButtons;
    for (HWND child : Children(window)) {
      if (!IsWindowVisible(child) || ClassOf(child) != L"Button") continue;
      const auto type = GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK;
      if (type == BS_RADIOBUTTON)
        Print((SendMessageW(child, BM_GETCHECK, 0, 0) == BST_CHECKED ? L"(x)" : L"( )") + TextOf(child));
      else if (type == BS_OWNERDRAW)
        pushButtons.push_back(TextOf(child));
    }
    for (const std::wstring& text : pushButtons) Print(text);
  } else if (what == "screen" || what == "memo" || what == "outside") {
    RECT client;
    GetClientRect(window, &client);
    for (HWND child : Children(window)) {
      if (!IsWindowVisible(child)) continue;
      const std::wstring kind = ClassOf(child);
      if (what == "screen" && kind == L"Static") Print(TextOf(child));
      if (what == "memo" && kind == L"Edit") Print(TextOf(child));
      RECT place;
      GetWindowRect(child, &place);
      MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
      if (what == "outside" && (place.left < 0 || place.top < 0 || place.right > client.right || place.bottom > client.bottom))
        Print(kind + L" '" + TextOf(child) + L"' " + std::to_wstring(place.left) + L"," + std::to_wstring(place.top) +
              L"-" + std::to_wstring(place.right) + L"," + std::to_wstring(place.bottom));
    }
  } else if (what == "geometry") {
    RECT client, outer;
    GetClientRect(window, &client);
    GetWindowRect(window, &outer);
    std::printf("%ld %ld %ld %ld %ld %ld %u\n", client.right, client.bottom, outer.left, outer.top,
                outer.right - outer.left, outer.bottom - outer.top, GetDpiForWindow(window));
  } else {
    return 2;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // As aware of the density as sf36.exe: an unaware caller is told another
  // window's sizes scaled to 96 dots per inch, by Windows and by Wine from 10 on.
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  _setmode(_fileno(stdout), _O_BINARY);
  const std::string what = argc > 1 ? argv[1] : "";
  if (what != "serve") return Look(what, argc > 2 ? argv[2] : "");
  // One process for a whole session: a busy machine takes longer to start
  // Wine's process than to look.
  char line[1024];
  while (std::fgets(line, sizeof line, stdin)) {
    std::string command(line, std::strcspn(line, "\r\n"));
    const std::size_t space = command.find(' ');
    const std::string file = space == std::string::npos ? "" : command.substr(space + 1);
    const int status = Look(command.substr(0, space), file);
    std::printf("\x1e%d\n", status);
    std::fflush(stdout);
  }
  return 0;
}

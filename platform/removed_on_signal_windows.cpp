#include "platform/removed_on_signal.h"

#include <windows.h>

#include <mutex>
#include <vector>

#include "text/utf16_windows.h"

namespace {

// Windows runs the console's handler on a thread of its own.
std::mutex Guard;
std::vector<std::wstring> Paths;

BOOL WINAPI RemoveAndEnd(DWORD) {
  std::lock_guard lock(Guard);
  for (const std::wstring& path : Paths) DeleteFileW(path.c_str());
  Paths.clear();
  return FALSE;  // and the run ends as it would have
}

}  // namespace

void RemoveOnSignal(const std::string& path) {
  static const bool installed = SetConsoleCtrlHandler(RemoveAndEnd, TRUE);
  (void)installed;
  std::lock_guard lock(Guard);
  Paths.push_back(Utf16FromUtf8(path));
}

void KeepOnSignal(const std::string& path) {
  std::lock_guard lock(Guard);
  std::erase(Paths, Utf16FromUtf8(path));
}

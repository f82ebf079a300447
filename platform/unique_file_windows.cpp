/*
 * Builds six-hex-digit suffixes from the process id, the tick count and the attempt number, and
 * creates each name with CREATE_NEW until one is new.
 */
#include "platform/unique_file_windows.h"

#include <cwchar>

HANDLE CreateUniqueFile(const std::wstring& folderAndStem, DWORD access, DWORD share, DWORD flags, std::wstring& path) {
  HANDLE handle = INVALID_HANDLE_VALUE;
  for (unsigned attempt = 0; handle == INVALID_HANDLE_VALUE && attempt < 100; ++attempt) {
    wchar_t suffix[16];
    swprintf(suffix, 16, L"%06X", (GetCurrentProcessId() * 7919u + GetTickCount() + attempt * 104729u) & 0xFFFFFFu);
    path = folderAndStem + suffix;
    handle = CreateFileW(path.c_str(), access, share, nullptr, CREATE_NEW, flags, nullptr);
    // Only a name clash tries again, up to 100 times; any other error stops at once, keeping its
    // last error.
    if (handle == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
  }
  return handle;
}

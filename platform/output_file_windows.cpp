#include "platform/output_file.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstring>

#include "platform/errno_windows.h"
#include "platform/messages.h"
#include "platform/removed_on_signal.h"
#include "platform/unique_file_windows.h"
#include "text/utf16_windows.h"

namespace {

// The path a link or junction leads to, or the path itself where it leads
// nowhere yet; empty for what is not a regular file.
bool Resolve(const std::wstring& path, std::wstring& resolved) {
  resolved = path;
  HANDLE handle = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return true;
  BY_HANDLE_FILE_INFORMATION information{};
  const bool regular = GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &information) &&
                       !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
  std::wstring final(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetFinalPathNameByHandleW(handle, final.data(), static_cast<DWORD>(final.size()), 0);
    if (length == 0) break;
    if (length < final.size()) {
      final.resize(length);
      resolved = final;
      break;
    }
    final.resize(length);
  }
  CloseHandle(handle);
  return regular;
}

std::wstring FolderOf(const std::wstring& path) {
  const auto slash = path.find_last_of(L"\\/");
  if (slash != std::wstring::npos) return path.substr(0, slash + 1);
  return path.size() >= 2 && path[1] == L':' ? path.substr(0, 2) : L"";
}

// Marked, the file goes when its last handle closes, whatever closes it:
// the run's end, a failure, or TerminateProcess, which no handler sees.
bool MarkForDeletion(HANDLE handle, bool marked) {
  FILE_DISPOSITION_INFO disposition{marked};
  return SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof disposition);
}

HANDLE HandleOf(std::FILE* stream) { return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))); }

}  // namespace

std::string OpenOutputFile(TOutputFile& file, const std::string& path) {
  std::wstring target;
  if (!Resolve(Utf16FromUtf8(path), target))
    return Tr("%s is not a regular file: the scores would take its place", {path});
  file.Path = Utf8FromUtf16(target);
  const std::wstring folder = FolderOf(target);
  const std::string cannot = Tr("cannot write beside %s: ", {path});
  // A name of its own in the folder, marked for deletion until it is
  // renamed; shared for deleting, so that it can be renamed while open,
  // and Ctrl+C's handler can remove it once the mark is off.
  std::wstring temporary;
  HANDLE handle = CreateUniqueFile(folder + L".sf36-score-", GENERIC_WRITE | DELETE, FILE_SHARE_DELETE,
                                   FILE_ATTRIBUTE_NORMAL, temporary);
  if (handle == INVALID_HANDLE_VALUE) return cannot + std::strerror(ErrnoOf(GetLastError()));
  if (!MarkForDeletion(handle, true)) {
    const std::string problem = cannot + std::strerror(ErrnoOf(GetLastError()));
    CloseHandle(handle);
    DeleteFileW(temporary.c_str());
    return problem;
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY | _O_WRONLY);
  file.Stream = fd < 0 ? nullptr : _fdopen(fd, "wb");
  if (!file.Stream) {
    const std::string problem = cannot + std::strerror(errno);
    if (fd < 0)
      CloseHandle(handle);
    else
      _close(fd);
    return problem;
  }
  file.TemporaryPath = Utf8FromUtf16(temporary);
  RemoveOnSignal(file.TemporaryPath);
  return "";
}

namespace {

// A virus scanner or the search indexer may hold the new file a moment.
bool MovedOver(const std::wstring& from, const std::wstring& to) {
  for (int attempt = 0;; ++attempt) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    const DWORD error = GetLastError();
    if (attempt == 20 || (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED)) return false;
    Sleep(50);
  }
}

}  // namespace

int SyncToDisk(TOutputFile& file) { return FlushFileBuffers(HandleOf(file.Stream)) ? 0 : ErrnoOf(GetLastError()); }

int MoveIntoPlace(TOutputFile& file) {
  // The mark off first: a file renamed while marked still goes when a kill
  // closes it, and the path's file with it.
  if (!MarkForDeletion(HandleOf(file.Stream), false) ||
      !MovedOver(Utf16FromUtf8(file.TemporaryPath), Utf16FromUtf8(file.Path)))
    return ErrnoOf(GetLastError());
  // Its bytes are on the disk already: closing it now can lose nothing.
  std::fclose(file.Stream);
  file.Stream = nullptr;
  return 0;
}

/*
 * Copies standard input into a new file of the user's temporary folder, opened with
 * FILE_FLAG_DELETE_ON_CLOSE. The system removes that file when the handle in TTemporaryCopy
 * closes. The path is also registered with RemoveOnSignal for Ctrl+C, and the destructor closes
 * the handle and withdraws the path.
 */
#include "platform/temporary_copy.h"

#include <windows.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/errno_windows.h"
#include "platform/messages.h"
#include "platform/removed_on_signal.h"
#include "platform/unique_file_windows.h"
#include "text/utf16_windows.h"

TTemporaryCopy::~TTemporaryCopy() {
  // An empty Path means no file was made, so there is no handle to close and no path to withdraw.
  if (Path.empty()) return;
  CloseHandle(Handle);
  KeepOnSignal(Path);
}

std::string CopyToTemporaryFile(std::FILE* in, std::string_view first, TTemporaryCopy& copy) {
  std::wstring folder(MAX_PATH + 1, L'\0');
  // GetTempPathW returns the length it wrote, and the folder ends in a backslash, so the stem is
  // appended directly. A result of 0 leaves the folder empty.
  folder.resize(GetTempPathW(static_cast<DWORD>(folder.size()), folder.data()));
  const std::string cannot =
      Tr("cannot keep standard input in %s: ", {Utf8FromUtf16(folder) + "sf36-score-input-XXXXXX"});
  if (folder.empty()) return cannot + std::strerror(ErrnoOf(GetLastError()));
  // Deleted when its last handle closes, even where the run is killed;
  // shared, so that ReadStat can open it by its name.
  std::wstring path;
  HANDLE handle = CreateUniqueFile(folder + L"sf36-score-input-", GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, path);
  if (handle == INVALID_HANDLE_VALUE) return cannot + std::strerror(ErrnoOf(GetLastError()));
  copy.Path = Utf8FromUtf16(path);
  copy.Handle = handle;
  RemoveOnSignal(copy.Path);
  const std::string where = Tr("cannot keep standard input in %s: ", {copy.Path});
  const auto wrote = [&](const char* data, std::size_t size) {
    DWORD done = 0;
    // Each chunk gets a single WriteFile, and a short write counts as a failure, since done must
    // equal size.
    return WriteFile(handle, data, static_cast<DWORD>(size), &done, nullptr) && done == size;
  };
  // An empty first part is skipped instead of being written as a zero-length write.
  if (!first.empty() && !wrote(first.data(), first.size())) return where + std::strerror(ErrnoOf(GetLastError()));
  std::vector<char> chunk(1 << 16);
  for (std::size_t got; (got = std::fread(chunk.data(), 1, chunk.size(), in)) > 0;)
    if (!wrote(chunk.data(), got)) return where + std::strerror(ErrnoOf(GetLastError()));
  if (std::ferror(in)) return Tr("cannot read: %s", {std::strerror(errno)});
  return "";
}

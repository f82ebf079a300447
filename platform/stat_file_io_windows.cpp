/*
 * Opens, seeks, reads and closes the parse's file through a Windows handle held in
 * TStatFileContext::Handle, where nullptr means none is open. Each function maps ReadStat's
 * conventions onto Win32 calls: -1 for a failure, the new offset after a seek, and a full read
 * except at the end.
 */
#include "platform/stat_file_io.h"

#include <windows.h>

#include <algorithm>

#include "text/utf16_windows.h"

namespace {

HANDLE& HandleOf(void* context) { return reinterpret_cast<HANDLE&>(static_cast<TStatFileContext*>(context)->Handle); }

}  // namespace

// UTF-16 for Cyrillic names; shared for deleting too, as the copy of
// standard input is held open by its own handle, which deletes it on close.
int OpenStatFile(const char* path, void* context) {
  // FILE_FLAG_SEQUENTIAL_SCAN tells the system's cache that the file is read from front to back.
  HANDLE handle = CreateFileW(Utf16FromUtf8(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return -1;
  HandleOf(context) = handle;
  return 0;
}

int CloseStatFile(void* context) {
  HANDLE& handle = HandleOf(context);
  if (!handle) return 0;
  const bool closed = CloseHandle(handle);
  handle = nullptr;
  return closed ? 0 : -1;
}

readstat_off_t SeekStatFile(readstat_off_t offset, readstat_io_flags_t whence, void* context) {
  DWORD method = FILE_BEGIN;
  switch (whence) {
    case READSTAT_SEEK_SET: method = FILE_BEGIN; break;
    case READSTAT_SEEK_CUR: method = FILE_CURRENT; break;
    case READSTAT_SEEK_END: method = FILE_END; break;
    default: return -1;
  }
  LARGE_INTEGER distance, position;
  distance.QuadPart = offset;
  // position receives the absolute offset after the move. That is what ReadStat expects back, even
  // for FILE_CURRENT and FILE_END.
  if (!SetFilePointerEx(HandleOf(context), distance, &position, method)) return -1;
  return position.QuadPart;
}

ssize_t ReadStatFile(void* buffer, size_t size, void* context) {
  size_t done = 0;
  while (done < size) {
    // ReadFile takes a DWORD count, so a request larger than 1 GiB is split into pieces of at most
    // 2^30 bytes.
    const DWORD want = static_cast<DWORD>(std::min<size_t>(size - done, 1u << 30));
    DWORD got = 0;
    if (!ReadFile(HandleOf(context), static_cast<char*>(buffer) + done, want, &got, nullptr))
      return done > 0 ? static_cast<ssize_t>(done) : -1;
    if (got == 0) break;
    done += got;
  }
  return static_cast<ssize_t>(done);
}

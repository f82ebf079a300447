/*
 * Carries out the same calls with Win32 handles, the HANDLE kept in the integer handle type and
 * errors taken from GetLastError. Paths go from UTF-8 to UTF-16 for the wide API. Reads, writes
 * and truncation move the handle's file pointer first, and the lock is a LockFileEx range as long
 * as it can name.
 */
#include "record/record_file_io.h"

#include <windows.h>

#include "text/utf16_windows.h"

namespace {

HANDLE Handle(TRecordFileHandle file) { return reinterpret_cast<HANDLE>(file); }

bool MoveTo(TRecordFileHandle file, std::int64_t at) {
  LARGE_INTEGER place;
  place.QuadPart = at;
  // The nullptr discards the new position; only the pointer's move matters to the read or write
  // that follows.
  return SetFilePointerEx(Handle(file), place, nullptr, FILE_BEGIN);
}

}  // namespace

std::string SystemMessage(TSystemError error) {
  wchar_t* text = nullptr;
  // With ALLOCATE_BUFFER the system stores the address of the text it allocates, hence the cast of
  // `&text`; where no text is found it stays null and the number is shown instead.
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                 error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string message = text ? Utf8FromUtf16(text) : "error " + std::to_string(error);
  LocalFree(text);
  // System messages end in a line break, trimmed so the text can sit inside a longer message.
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
    message.pop_back();
  return message;
}

// Others may read and write it too: the lock, not the sharing, keeps rows whole.
TClaim OpenRecordFile(const std::string& path, TRecordFileHandle& file, TSystemError& error) {
  HANDLE handle = CreateFileW(Utf16FromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    error = GetLastError();
    // A sharing violation becomes Held, so the caller reports the file as locked rather than as
    // failing to open.
    return error == ERROR_SHARING_VIOLATION ? TClaim::Held : TClaim::Failed;
  }
  file = reinterpret_cast<TRecordFileHandle>(handle);
  return TClaim::Taken;
}

TClaim TryLockRecordFile(TRecordFileHandle file, TSystemError& error) {
  OVERLAPPED whole{};  // from the start, MAXDWORD twice long
  // LOCKFILE_FAIL_IMMEDIATELY returns at once, and the caller's loop does the waiting;
  // ERROR_LOCK_VIOLATION then means another handle holds a conflicting range.
  if (LockFileEx(Handle(file), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole))
    return TClaim::Taken;
  error = GetLastError();
  return error == ERROR_LOCK_VIOLATION ? TClaim::Held : TClaim::Failed;
}

TSystemError RecordFileSize(TRecordFileHandle file, std::int64_t& size) {
  LARGE_INTEGER got;
  if (!GetFileSizeEx(Handle(file), &got)) return GetLastError();
  size = got.QuadPart;
  return 0;
}

TSystemError ReadRecordFile(TRecordFileHandle file, std::string& bytes, std::int64_t at) {
  if (!MoveTo(file, at)) return GetLastError();
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD got = 0;
    if (!ReadFile(Handle(file), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &got, nullptr))
      return GetLastError();
    // The file shorter than its size: another writer that ignores the lock.
    if (got == 0) return ERROR_HANDLE_EOF;
    done += got;
  }
  return 0;
}

TSystemError WriteRecordFile(TRecordFileHandle file, std::string_view bytes, std::int64_t at, std::size_t& written) {
  DWORD more = 0;
  if (!MoveTo(file, at) || !WriteFile(Handle(file), bytes.data(), static_cast<DWORD>(bytes.size()), &more, nullptr))
    return GetLastError();
  // A write taking no bytes is reported as a full disk, so the caller's loop, which advances by
  // `written`, cannot repeat forever.
  if (more == 0) return ERROR_DISK_FULL;
  written = more;
  return 0;
}

TSystemError TruncateRecordFile(TRecordFileHandle file, std::int64_t size) {
  // SetEndOfFile cuts the file at the pointer, so the pointer is moved to `size` first.
  return MoveTo(file, size) && SetEndOfFile(Handle(file)) ? 0 : GetLastError();
}

TSystemError FlushRecordFile(TRecordFileHandle file) { return FlushFileBuffers(Handle(file)) ? 0 : GetLastError(); }

// Windows lets a closed file's lock go in its own time: it goes first here,
// where it was taken (where not, the unlock fails, and harms nothing).
TSystemError CloseRecordFile(TRecordFileHandle file) {
  OVERLAPPED whole{};
  UnlockFileEx(Handle(file), 0, MAXDWORD, MAXDWORD, &whole);
  return CloseHandle(Handle(file)) ? 0 : GetLastError();
}

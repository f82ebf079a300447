#include "record/record_file.h"

#include <windows.h>

#include <algorithm>

#include "text/utf16_windows.h"

namespace {

std::string SystemMessage(DWORD error) {
  wchar_t* text = nullptr;
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                 error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string message = text ? Utf8FromUtf16(text) : "error " + std::to_string(error);
  LocalFree(text);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
    message.pop_back();
  return message;
}

TRecordOutcome Failed(TRecordFailure failure, DWORD error) { return {failure, SystemMessage(error)}; }

// The whole file's lock, waited for a bounded time.
bool Lock(HANDLE file, OVERLAPPED& whole) {
  constexpr int stepMs = 50;
  for (int waited = 0;; waited += stepMs) {
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole))
      return true;
    if (GetLastError() != ERROR_LOCK_VIOLATION || waited >= RecordLockWaitMs) return false;
    Sleep(stepMs);
  }
}

bool ReadAt(HANDLE file, std::string& bytes, LONGLONG at) {
  LARGE_INTEGER place;
  place.QuadPart = at;
  if (!SetFilePointerEx(file, place, nullptr, FILE_BEGIN)) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD got = 0;
    if (!ReadFile(file, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &got, nullptr) || got == 0)
      return false;
    done += got;
  }
  return true;
}

TRecordOutcome AppendLocked(HANDLE file, const TInterviewRecord& record) {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file, &size)) return Failed(TRecordFailure::Open, GetLastError());
  std::string head(static_cast<std::size_t>(std::min<LONGLONG>(size.QuadPart, RecordHeadSize)), '\0');
  std::string tail(static_cast<std::size_t>(std::min<LONGLONG>(size.QuadPart, 2)), '\0');
  if (!ReadAt(file, head, 0) || !ReadAt(file, tail, size.QuadPart - static_cast<LONGLONG>(tail.size())))
    return Failed(TRecordFailure::Open, GetLastError());
  std::string problem;
  const std::optional<std::string> bytes = RecordBytes(head, tail, record, problem);
  if (!bytes) return {TRecordFailure::Foreign, problem};
  // One write at the end; where the disk takes only part of it, none of it stays.
  DWORD written = 0;
  const bool wrote = SetFilePointerEx(file, size, nullptr, FILE_BEGIN) &&
                     WriteFile(file, bytes->data(), static_cast<DWORD>(bytes->size()), &written, nullptr);
  if (!wrote || written != bytes->size()) {
    TRecordOutcome outcome = Failed(TRecordFailure::Write, wrote ? ERROR_DISK_FULL : GetLastError());
    // Where even that fails, the row's start stays, and sf36-score reports it.
    if (!SetFilePointerEx(file, size, nullptr, FILE_BEGIN) || !SetEndOfFile(file))
      outcome.Detail += "; part of the row stays in the file";
    return outcome;
  }
  if (!FlushFileBuffers(file)) return Failed(TRecordFailure::Flush, GetLastError());
  return {};
}

}  // namespace

TRecordOutcome AppendRecord(const std::string& path, const TInterviewRecord& record) {
  // Others may read and write it too: the lock, not the sharing, keeps rows whole.
  HANDLE file = CreateFileW(Utf16FromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return error == ERROR_SHARING_VIOLATION ? TRecordOutcome{TRecordFailure::Locked, ""}
                                            : Failed(TRecordFailure::Open, error);
  }
  OVERLAPPED whole{};
  TRecordOutcome outcome;
  if (!Lock(file, whole)) {
    const DWORD error = GetLastError();
    outcome = error == ERROR_LOCK_VIOLATION ? TRecordOutcome{TRecordFailure::Locked, ""}
                                            : Failed(TRecordFailure::Open, error);
  } else {
    outcome = AppendLocked(file, record);
    UnlockFileEx(file, 0, MAXDWORD, MAXDWORD, &whole);
  }
  CloseHandle(file);
  return outcome;
}

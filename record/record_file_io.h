#pragma once
// The calls of the locked append that differ by system, each system's in a
// file of its own (record_file_posix.cpp, record_file_windows.cpp); the
// append itself, its waits and its rollback, is record_file.cpp's, alike on both.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// An open study file: a descriptor on POSIX, a HANDLE on Windows.
using TRecordFileHandle = std::intptr_t;

// What a call failed for, as the system numbers it (errno, GetLastError()); 0 for none.
using TSystemError = unsigned long;

// The system's words for it, in UTF-8.
std::string SystemMessage(TSystemError error);

// A call that another program's hold on the file may refuse.
enum class TClaim { Taken, Held, Failed };

// Read and write, made where missing; Held where another program's sharing
// shuts it out (Windows alone).
TClaim OpenRecordFile(const std::string& path, TRecordFileHandle& file, TSystemError& error);
// The whole file's exclusive lock, not waited for.
TClaim TryLockRecordFile(TRecordFileHandle file, TSystemError& error);

// Each of these: 0, or the error.
TSystemError RecordFileSize(TRecordFileHandle file, std::int64_t& size);
// `bytes` filled whole from `at`.
TSystemError ReadRecordFile(TRecordFileHandle file, std::string& bytes, std::int64_t at);
// What one call of the system's takes of `bytes` at `at`: `written`, more than none.
TSystemError WriteRecordFile(TRecordFileHandle file, std::string_view bytes, std::int64_t at, std::size_t& written);
TSystemError TruncateRecordFile(TRecordFileHandle file, std::int64_t size);
TSystemError FlushRecordFile(TRecordFileHandle file);
// The lock goes with it.
TSystemError CloseRecordFile(TRecordFileHandle file);

/*
 * Carries out the append's system calls on POSIX, where the handle is the descriptor itself and
 * each failing call hands back errno. Reads and writes use pread and pwrite at explicit offsets,
 * so no file position is shared between calls, and the lock is an fcntl record lock.
 */
#include "record/record_file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

int Descriptor(TRecordFileHandle file) { return static_cast<int>(file); }

}  // namespace

std::string SystemMessage(TSystemError error) { return std::strerror(static_cast<int>(error)); }

// Readable and writable by its owner and group alone.
TClaim OpenRecordFile(const std::string& path, TRecordFileHandle& file, TSystemError& error) {
  // The 0660 mode applies only when the file is created, and the process umask may narrow it
  // further.
  const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0660);
  if (descriptor < 0) {
    error = static_cast<TSystemError>(errno);
    return TClaim::Failed;
  }
  file = descriptor;
  return TClaim::Taken;
}

TClaim TryLockRecordFile(TRecordFileHandle file, TSystemError& error) {
  // Zero l_start and l_len from SEEK_SET cover the whole file, including bytes appended later.
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (fcntl(Descriptor(file), F_SETLK, &lock) == 0) return TClaim::Taken;
  // POSIX lets a conflicting lock fail with either EACCES or EAGAIN, so both mean another process
  // holds it.
  if (errno == EACCES || errno == EAGAIN) return TClaim::Held;
  error = static_cast<TSystemError>(errno);
  return TClaim::Failed;
}

TSystemError RecordFileSize(TRecordFileHandle file, std::int64_t& size) {
  struct stat status {};
  if (fstat(Descriptor(file), &status) != 0) return static_cast<TSystemError>(errno);
  size = status.st_size;
  return 0;
}

TSystemError ReadRecordFile(TRecordFileHandle file, std::string& bytes, std::int64_t at) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = pread(Descriptor(file), bytes.data() + done, bytes.size() - done, at + static_cast<off_t>(done));
    // An interrupted call is retried rather than reported.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return static_cast<TSystemError>(errno);
    // The file shorter than its size: another writer that ignores the lock.
    if (got == 0) return EIO;
    done += static_cast<std::size_t>(got);
  }
  return 0;
}

TSystemError WriteRecordFile(TRecordFileHandle file, std::string_view bytes, std::int64_t at, std::size_t& written) {
  for (;;) {
    const ssize_t more = pwrite(Descriptor(file), bytes.data(), bytes.size(), at);
    if (more < 0 && errno == EINTR) continue;
    if (more < 0) return static_cast<TSystemError>(errno);
    // The caller's loop advances by `written`, so a write taking no bytes is reported as a full
    // disk instead of repeating forever.
    if (more == 0) return ENOSPC;
    written = static_cast<std::size_t>(more);
    return 0;
  }
}

TSystemError TruncateRecordFile(TRecordFileHandle file, std::int64_t size) {
  return ftruncate(Descriptor(file), size) == 0 ? 0 : static_cast<TSystemError>(errno);
}

TSystemError FlushRecordFile(TRecordFileHandle file) {
  return fsync(Descriptor(file)) == 0 ? 0 : static_cast<TSystemError>(errno);
}

// Closing lets the lock go.
TSystemError CloseRecordFile(TRecordFileHandle file) {
  return close(Descriptor(file)) == 0 ? 0 : static_cast<TSystemError>(errno);
}

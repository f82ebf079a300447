#include "record/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace {

TRecordOutcome Failed(TRecordFailure failure, int error) { return {failure, std::strerror(error)}; }

// The whole file's write lock, waited for a bounded time.
bool Lock(int file) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  constexpr int stepMs = 50;
  for (int waited = 0;; waited += stepMs) {
    if (fcntl(file, F_SETLK, &lock) == 0) return true;
    if ((errno != EACCES && errno != EAGAIN) || waited >= RecordLockWaitMs) return false;
    const timespec step{0, stepMs * 1000000L};
    nanosleep(&step, nullptr);
  }
}

bool ReadAt(int file, std::string& bytes, off_t at) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = pread(file, bytes.data() + done, bytes.size() - done, at + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

TRecordOutcome AppendLocked(int file, const TInterviewRecord& record) {
  struct stat status {};
  if (fstat(file, &status) != 0) return Failed(TRecordFailure::Open, errno);
  const off_t size = status.st_size;
  std::string head(static_cast<std::size_t>(std::min<off_t>(size, RecordHeadSize)), '\0');
  std::string tail(static_cast<std::size_t>(std::min<off_t>(size, 2)), '\0');
  if (!ReadAt(file, head, 0) || !ReadAt(file, tail, size - static_cast<off_t>(tail.size())))
    return Failed(TRecordFailure::Open, errno ? errno : EIO);
  std::string problem;
  const std::optional<std::string> bytes = RecordBytes(head, tail, record, problem);
  if (!bytes) return {TRecordFailure::Foreign, problem};
  // One write at the end; where the disk takes only part of it, the rest is
  // tried for the system's reason, and none of it stays.
  std::size_t written = 0;
  errno = 0;
  while (written < bytes->size()) {
    const ssize_t more = pwrite(file, bytes->data() + written, bytes->size() - written, size + static_cast<off_t>(written));
    if (more < 0 && errno == EINTR) continue;
    if (more <= 0) break;
    written += static_cast<std::size_t>(more);
  }
  if (written != bytes->size()) {
    TRecordOutcome outcome = Failed(TRecordFailure::Write, errno ? errno : ENOSPC);
    // Where even that fails, the row's start stays, and sf36-score reports it.
    if (ftruncate(file, size) != 0) outcome.Detail += "; part of the row stays in the file";
    return outcome;
  }
  if (fsync(file) != 0) return Failed(TRecordFailure::Flush, errno);
  return {};
}

}  // namespace

TRecordOutcome AppendRecord(const std::string& path, const TInterviewRecord& record) {
  const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0660);
  if (file < 0) return Failed(TRecordFailure::Open, errno);
  TRecordOutcome outcome;
  if (!Lock(file))
    outcome = errno == EACCES || errno == EAGAIN ? TRecordOutcome{TRecordFailure::Locked, ""}
                                                 : Failed(TRecordFailure::Open, errno);
  else
    outcome = AppendLocked(file, record);
  // Closing lets the lock go.
  if (close(file) != 0 && outcome.Failure == TRecordFailure::None) outcome = Failed(TRecordFailure::Flush, errno);
  return outcome;
}

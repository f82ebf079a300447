#include "record/record_file.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "record/record_file_io.h"

namespace {

TRecordOutcome Failed(TRecordFailure failure, TSystemError error) { return {failure, SystemMessage(error)}; }

// What a refused open or lock tells.
TRecordOutcome Refused(TClaim claim, TSystemError error) {
  return claim == TClaim::Held ? TRecordOutcome{TRecordFailure::Locked, ""} : Failed(TRecordFailure::Open, error);
}

// The whole file's lock, waited for a bounded time.
TClaim Lock(TRecordFileHandle file, TSystemError& error) {
  constexpr int stepMs = 50;
  for (int waited = 0;; waited += stepMs) {
    const TClaim claim = TryLockRecordFile(file, error);
    if (claim != TClaim::Held || waited >= RecordLockWaitMs) return claim;
    std::this_thread::sleep_for(std::chrono::milliseconds(stepMs));
  }
}

TRecordOutcome AppendLocked(TRecordFileHandle file, const TInterviewRecord& record) {
  std::int64_t size = 0;
  TSystemError error = RecordFileSize(file, size);
  if (error) return Failed(TRecordFailure::Open, error);
  std::string head(static_cast<std::size_t>(std::min<std::int64_t>(size, RecordHeadSize)), '\0');
  std::string tail(static_cast<std::size_t>(std::min<std::int64_t>(size, 2)), '\0');
  error = ReadRecordFile(file, head, 0);
  if (!error) error = ReadRecordFile(file, tail, size - static_cast<std::int64_t>(tail.size()));
  if (error) return Failed(TRecordFailure::Open, error);
  std::string problem;
  const std::optional<std::string> bytes = RecordBytes(head, tail, record, problem);
  if (!bytes) return {TRecordFailure::Foreign, problem};
  // One write at the end; where the disk takes only part of it, the rest is
  // tried for the system's reason, and none of it stays.
  const std::string_view row = *bytes;
  for (std::size_t written = 0; written < row.size() && !error;) {
    std::size_t more = 0;
    error = WriteRecordFile(file, row.substr(written), size + static_cast<std::int64_t>(written), more);
    written += more;
  }
  if (error) {
    TRecordOutcome outcome = Failed(TRecordFailure::Write, error);
    // Where even that fails, the row's start stays, and sf36-score reports it.
    if (TruncateRecordFile(file, size) != 0) outcome.Detail += "; part of the row stays in the file";
    return outcome;
  }
  if (const TSystemError flushed = FlushRecordFile(file)) return Failed(TRecordFailure::Flush, flushed);
  return {};
}

}  // namespace

TRecordOutcome AppendRecord(const std::string& path, const TInterviewRecord& record) {
  TRecordFileHandle file{};
  TSystemError error = 0;
  if (const TClaim opened = OpenRecordFile(path, file, error); opened != TClaim::Taken) return Refused(opened, error);
  const TClaim locked = Lock(file, error);
  TRecordOutcome outcome = locked == TClaim::Taken ? AppendLocked(file, record) : Refused(locked, error);
  // Closing may yet tell of a write that failed.
  if (const TSystemError closed = CloseRecordFile(file); closed && outcome.Failure == TRecordFailure::None)
    outcome = Failed(TRecordFailure::Flush, closed);
  return outcome;
}

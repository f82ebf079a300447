#pragma once
// Appending an interview's row to a study file that several computers may
// share: under an exclusive lock of the whole file, in one write, flushed to
// the disk before it counts as saved.
#include <string>

#include "record/interview_record.h"

enum class TRecordFailure { None, Open, Locked, Foreign, Write, Flush };

struct TRecordOutcome {
  TRecordFailure Failure = TRecordFailure::None;
  std::string Detail;  // the system's reason, or why the file is not a study file
};

// How long another program's lock is waited for: the window has one thread.
inline constexpr int RecordLockWaitMs = 5000;

// To the file at `path` (UTF-8), made with its header where there is none
// (on POSIX readable and writable by its owner and group alone). A write cut
// short is taken back, so that no torn row is left.
TRecordOutcome AppendRecord(const std::string& path, const TInterviewRecord& record);

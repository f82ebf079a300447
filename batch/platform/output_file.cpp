/*
 * Ends an output written beside its path. DiscardOutputFile throws it away, and CommitOutputFile
 * flushes, syncs, closes and renames it into place.
 */
#include "batch/platform/output_file.h"

#include "batch/platform/removed_on_signal.h"
#include "batch/platform/system.h"

#include <cerrno>

void DiscardOutputFile(TOutputFile& file) {
  std::fclose(file.Stream);
  file.Stream = nullptr;
  RemoveFile(file.TemporaryPath);
  KeepOnSignal(file.TemporaryPath);
}

bool CommitOutputFile(TOutputFile& file) {
  // The reason told is the one the call that failed gave.
  int error = 0;
  if (std::fflush(file.Stream) != 0)
    error = errno;
  else if (std::ferror(file.Stream))
    error = EIO;
  else
    error = SyncToDisk(file.Stream);
  if (std::fclose(file.Stream) != 0 && error == 0) error = errno;
  file.Stream = nullptr;
  if (error == 0) error = MoveIntoPlace(file);
  // The temporary file goes on any failure, and errno is left holding the first error for the
  // caller.
  if (error != 0) RemoveFile(file.TemporaryPath);
  KeepOnSignal(file.TemporaryPath);
  errno = error;
  return error == 0;
}

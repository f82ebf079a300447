#include "platform/output_file.h"

#include "platform/removed_on_signal.h"
#include "platform/system.h"

#include <cerrno>

void DiscardOutputFile(TOutputFile& file) {
  if (file.Stream) std::fclose(file.Stream);
  file.Stream = nullptr;
  if (!file.Unnamed) RemoveFile(file.TemporaryPath);
  KeepOnSignal(file.TemporaryPath);
}

namespace {

// errno set to `error` where there is one, the temporary file then gone.
bool Done(TOutputFile& file, int error) {
  if (error == 0) return true;
  DiscardOutputFile(file);
  errno = error;
  return false;
}

}  // namespace

bool FinishOutputFile(TOutputFile& file) {
  // The reason told is the one the call that failed gave.
  int error = 0;
  if (std::fflush(file.Stream) != 0)
    error = errno;
  else if (std::ferror(file.Stream))
    error = EIO;
  else
    error = SyncToDisk(file);
  return Done(file, error);
}

bool PlaceOutputFile(TOutputFile& file) {
  if (!Done(file, MoveIntoPlace(file))) return false;
  KeepOnSignal(file.TemporaryPath);
  return true;
}

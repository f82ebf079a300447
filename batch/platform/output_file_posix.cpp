/*
 * Opens an output as a temporary file in the target's own folder, so that MoveIntoPlace's rename
 * replaces the target in one step. SyncToDisk flushes the bytes to disk before the close.
 */
#include "batch/platform/output_file.h"

#include "batch/platform/removed_on_signal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

std::string OpenOutputFile(TOutputFile& file, const std::string& path) {
  // The resolved path makes a symbolic link's target the file replaced, not the link; a path that
  // does not exist yet is kept as given.
  char* resolved = realpath(path.c_str(), nullptr);
  file.Path = resolved ? resolved : path;
  std::free(resolved);
  struct stat status;
  if (stat(file.Path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
    return path + " is not a regular file: the scores would take its place";
  const auto slash = file.Path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : file.Path.substr(0, slash + 1);
  std::string pattern = folder + ".sf36-score-XXXXXX";
  const int fd = mkstemp(pattern.data());
  const std::string cannot = "cannot write beside " + path + ": ";
  if (fd < 0) return cannot + std::strerror(errno);
  // As a file made by open(2) would be, not mkstemp's owner-only mode.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  file.TemporaryPath = pattern;
  RemoveOnSignal(pattern);
  file.Stream = fdopen(fd, "w");
  if (file.Stream) return "";
  const std::string problem = cannot + std::strerror(errno);
  close(fd);
  // The temporary file is gone again, so signals need not remove it.
  unlink(pattern.c_str());
  KeepOnSignal(pattern);
  return problem;
}

int SyncToDisk(TOutputFile& file) {
  int error = fsync(fileno(file.Stream)) == 0 ? 0 : errno;
  if (std::fclose(file.Stream) != 0 && error == 0) error = errno;
  file.Stream = nullptr;
  return error;
}

int MoveIntoPlace(TOutputFile& file) {
  return std::rename(file.TemporaryPath.c_str(), file.Path.c_str()) == 0 ? 0 : errno;
}

#include "platform/output_file.h"

#include "platform/messages.h"
#include "platform/removed_on_signal.h"
#include "platform/unnamed_file_posix.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The descriptor of a new file in `folder` for the path's bytes; -1 with errno set.
int OpenTemporary(TOutputFile& file, const std::string& folder) {
  // Without a name till it is placed, so that none is left however the run
  // ends; linked then through /proc, as linkat's AT_EMPTY_PATH takes a
  // privilege.
  int fd = OpenUnnamedFile(folder.empty() ? "." : folder, O_WRONLY, 0666);
  if (fd >= 0) {
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    if (access(link.c_str(), F_OK) == 0) {
      file.TemporaryPath = link;
      file.Unnamed = true;
      return fd;
    }
    close(fd);
  } else if (!UnnamedRefused(errno)) {
    return -1;
  }
  // Where the filesystem (or a missing /proc) allows nothing else, a name.
  std::string pattern = folder + ".sf36-score-XXXXXX";
  fd = mkstemp(pattern.data());
  if (fd < 0) return -1;
  // As a file made by open(2) would be, not mkstemp's owner-only mode.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  file.TemporaryPath = pattern;
  RemoveOnSignal(pattern);
  return fd;
}

// linkat cannot replace a file: the unnamed file takes a fresh name beside
// the path first, to be renamed over it; 0, or the errno.
int LinkBeside(const TOutputFile& file, std::string& name) {
  static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned char bytes[6] = {};
    if (getrandom(bytes, sizeof bytes, 0) < 0) return errno;
    name = FolderOf(file.Path) + ".sf36-score-";
    for (unsigned char byte : bytes) name += Letters[byte % (sizeof Letters - 1)];
    RemoveOnSignal(name);
    if (linkat(AT_FDCWD, file.TemporaryPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    const int error = errno;
    KeepOnSignal(name);
    if (error != EEXIST) return error;
  }
  return EEXIST;
}

}  // namespace

std::string OpenOutputFile(TOutputFile& file, const std::string& path) {
  char* resolved = realpath(path.c_str(), nullptr);
  file.Path = resolved ? resolved : path;
  std::free(resolved);
  struct stat status;
  if (stat(file.Path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
    return Tr("%s is not a regular file: the scores would take its place", {path});
  const std::string cannot = Tr("cannot write beside %s: ", {path});
  const int fd = OpenTemporary(file, FolderOf(file.Path));
  if (fd < 0) return cannot + std::strerror(errno);
  file.Stream = fdopen(fd, "w");
  if (file.Stream) return "";
  const std::string problem = cannot + std::strerror(errno);
  close(fd);
  DiscardOutputFile(file);
  return problem;
}

int SyncToDisk(TOutputFile& file) {
  int error = fsync(fileno(file.Stream)) == 0 ? 0 : errno;
  // An unnamed file is linked through its descriptor, so stays open.
  if (file.Unnamed) return error;
  if (std::fclose(file.Stream) != 0 && error == 0) error = errno;
  file.Stream = nullptr;
  return error;
}

int MoveIntoPlace(TOutputFile& file) {
  if (!file.Unnamed) return std::rename(file.TemporaryPath.c_str(), file.Path.c_str()) == 0 ? 0 : errno;
  std::string name;
  int error = LinkBeside(file, name);
  if (error != 0) return error;
  if (std::rename(name.c_str(), file.Path.c_str()) != 0) {
    error = errno;
    unlink(name.c_str());
  }
  KeepOnSignal(name);
  if (error != 0) return error;
  // Its bytes are on the disk already: closing it now can lose nothing.
  std::fclose(file.Stream);
  file.Stream = nullptr;
  return 0;
}

#include "platform/unnamed_file_posix.h"

#include <fcntl.h>

#include <cerrno>

int OpenUnnamedFile(const std::string& folder, int access, mode_t mode) {
  return open(folder.c_str(), O_TMPFILE | O_CLOEXEC | access, mode);
}

// EOPNOTSUPP from a filesystem without them, EISDIR from a kernel older
// than them (which sees O_DIRECTORY alone), EINVAL from a filesystem that
// refuses the flags otherwise.
bool UnnamedRefused(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

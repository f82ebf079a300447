/*
 * Copies standard input to a file in TMPDIR, or /tmp, starting with the bytes already read. The
 * copy is removed when its TTemporaryCopy is destroyed or a signal ends the run.
 */
#include "batch/platform/temporary_copy.h"

#include "batch/platform/removed_on_signal.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

TTemporaryCopy::~TTemporaryCopy() {
  if (Path.empty()) return;
  unlink(Path.c_str());
  KeepOnSignal(Path);
}

std::string CopyToTemporaryFile(std::FILE* in, std::string_view first, TTemporaryCopy& copy) {
  const char* folder = std::getenv("TMPDIR");
  std::string pattern = std::string(folder && *folder ? folder : "/tmp") + "/sf36-score-input-XXXXXX";
  const int fd = mkstemp(pattern.data());
  if (fd < 0) return "cannot keep standard input in " + pattern + ": " + std::strerror(errno);
  // Path is set before fdopen, so the destructor removes the file even when fdopen fails.
  copy.Path = pattern;
  RemoveOnSignal(pattern);
  std::FILE* out = fdopen(fd, "wb");
  if (!out) {
    close(fd);
    return "cannot keep standard input in " + pattern + ": " + std::strerror(errno);
  }
  // Each failure keeps the reason its own call gave.
  int error = 0;
  const auto wrote = [&](const char* data, std::size_t size) {
    if (std::fwrite(data, 1, size, out) == size) return true;
    error = errno;
    return false;
  };
  bool written = wrote(first.data(), first.size());
  std::vector<char> chunk(1 << 16);
  for (std::size_t got; written && (got = std::fread(chunk.data(), 1, chunk.size(), in)) > 0;)
    written = wrote(chunk.data(), got);
  const bool read = !std::ferror(in);
  // Taken before fclose, which may change errno.
  const int readError = errno;
  if (std::fclose(out) != 0 && written) {
    written = false;
    error = errno;
  }
  // A failed write is told before a failed read.
  if (!written) return "cannot keep standard input in " + pattern + ": " + std::strerror(error);
  if (!read) return std::string("cannot read: ") + std::strerror(readError);
  return "";
}

/*
 * Copies standard input, starting with bytes already taken from it, into a fresh file under TMPDIR
 * or /tmp, and returns an error text or an empty string. The path is stored in the copy and handed
 * to RemoveOnSignal before any byte is written; the destructor unlinks the file and then hands the
 * path to KeepOnSignal.
 */
#include "batch/temporary_copy.h"

#include "batch/removed_on_signal.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

TTemporaryCopy::~TTemporaryCopy() {
  // An empty Path means no file was made.
  if (Path.empty()) return;
  unlink(Path.c_str());
  KeepOnSignal(Path);
}

std::string CopyToTemporaryFile(std::FILE* in, std::string_view first, TTemporaryCopy& copy) {
  const char* folder = std::getenv("TMPDIR");
  std::string pattern = std::string(folder && *folder ? folder : "/tmp") + "/sf36-score-input-XXXXXX";
  const int fd = mkstemp(pattern.data());
  if (fd < 0) return "cannot keep standard input in " + pattern + ": " + std::strerror(errno);
  copy.Path = pattern;
  RemoveOnSignal(pattern);
  std::FILE* out = fdopen(fd, "wb");
  if (!out) {
    close(fd);
    return "cannot keep standard input in " + pattern + ": " + std::strerror(errno);
  }
  bool written = std::fwrite(first.data(), 1, first.size(), out) == first.size();
  std::vector<char> chunk(1 << 16);
  for (std::size_t got; written && (got = std::fread(chunk.data(), 1, chunk.size(), in)) > 0;)
    written = std::fwrite(chunk.data(), 1, got, out) == got;
  // errno is taken here, before fclose can change it.
  const int error = errno;
  const bool read = !std::ferror(in);
  if (std::fclose(out) != 0 || !written) return "cannot keep standard input in " + pattern + ": " + std::strerror(error);
  if (!read) return std::string("cannot read: ") + std::strerror(error);
  return "";
}

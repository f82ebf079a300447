/*
 * Copies standard input into a file of TMPDIR (or /tmp) that has no name. It tries O_TMPFILE first
 * and otherwise falls back to a named file unlinked at once, so nothing stays in the folder.
 * Afterwards the copy is reached only through its descriptor, published in Path as /dev/fd/N,
 * which the destructor closes.
 */
#include "platform/temporary_copy.h"

#include "platform/messages.h"
#include "platform/unnamed_file_posix.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

TTemporaryCopy::~TTemporaryCopy() {
  if (Descriptor >= 0) close(Descriptor);
}

std::string CopyToTemporaryFile(std::FILE* in, std::string_view first, TTemporaryCopy& copy) {
  const char* temporary = std::getenv("TMPDIR");
  const std::string folder = temporary && *temporary ? temporary : "/tmp";
  std::string pattern = folder + "/sf36-score-input-XXXXXX";
  const std::string cannot = Tr("cannot keep standard input in %s: ", {pattern});
  // Read through its descriptor alone, it needs no name: where the
  // filesystem gives every file one, it loses it at once.
  int fd = OpenUnnamedFile(folder, O_RDWR, 0600);
  // The named fallback is used only when the unnamed file was refused for lack of support. Any
  // other error, such as a missing folder, is reported as it is.
  if (fd < 0 && UnnamedRefused(errno) && (fd = mkostemp(pattern.data(), O_CLOEXEC)) >= 0) unlink(pattern.c_str());
  if (fd < 0) return cannot + std::strerror(errno);
  copy.Descriptor = fd;
  copy.Path = "/dev/fd/" + std::to_string(fd);
  // Each failure keeps the reason its own call gave.
  int error = 0;
  const auto wrote = [&](const char* data, std::size_t size) {
    while (size > 0) {
      // write may take only part of the data, so the loop moves forward by what was taken until
      // everything is written.
      const ssize_t done = write(fd, data, size);
      if (done < 0) {
        error = errno;
        return false;
      }
      data += done;
      size -= static_cast<std::size_t>(done);
    }
    return true;
  };
  bool written = wrote(first.data(), first.size());
  std::vector<char> chunk(1 << 16);
  for (std::size_t got; written && (got = std::fread(chunk.data(), 1, chunk.size(), in)) > 0;)
    written = wrote(chunk.data(), got);
  if (!written) return cannot + std::strerror(error);
  // fread returns 0 both at an error and at the end of input, so ferror is what tells the two
  // apart.
  if (std::ferror(in)) return Tr("cannot read: %s", {std::strerror(errno)});
  return "";
}

/*
 * Opens, seeks, reads and closes the parse's file through a POSIX descriptor held in
 * TStatFileContext::Descriptor. CloseStatFile sets that descriptor back to -1, so a second close
 * does nothing. A /dev/fd/N path is served by duplicating descriptor N instead of opening the
 * path.
 */
#include "platform/stat_file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <string_view>

namespace {

int& DescriptorOf(void* context) { return static_cast<TStatFileContext*>(context)->Descriptor; }

// The descriptor a /dev/fd/N path names, or -1.
int NamedDescriptor(std::string_view path) {
  constexpr std::string_view folder = "/dev/fd/";
  if (!path.starts_with(folder)) return -1;
  path.remove_prefix(folder.size());
  int fd = -1;
  // Everything after the prefix must be digits. "/dev/fd/3x" and "/dev/fd/" both give -1, and
  // those paths are opened by name.
  const auto [end, error] = std::from_chars(path.data(), path.data() + path.size(), fd);
  return error == std::errc() && end == path.data() + path.size() ? fd : -1;
}

}  // namespace

// The copy of standard input has no name but /dev/fd/N: it is read through
// that descriptor, from its start, whether or not /dev/fd is there.
int OpenStatFile(const char* path, void* context) {
  const int named = NamedDescriptor(path);
  // The duplicate gives the parse a descriptor of its own to close, and the copy's descriptor
  // stays open. The two share one file offset, hence the rewind below.
  const int fd = named < 0 ? open(path, O_RDONLY | O_CLOEXEC) : fcntl(named, F_DUPFD_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (named >= 0 && lseek(fd, 0, SEEK_SET) < 0) {
    close(fd);
    return -1;
  }
  DescriptorOf(context) = fd;
  return 0;
}

int CloseStatFile(void* context) {
  int& fd = DescriptorOf(context);
  if (fd < 0) return 0;
  const int closed = close(fd);
  fd = -1;
  return closed;
}

readstat_off_t SeekStatFile(readstat_off_t offset, readstat_io_flags_t whence, void* context) {
  int from = SEEK_SET;
  switch (whence) {
    case READSTAT_SEEK_SET: from = SEEK_SET; break;
    case READSTAT_SEEK_CUR: from = SEEK_CUR; break;
    case READSTAT_SEEK_END: from = SEEK_END; break;
    default: return -1;
  }
  return lseek(DescriptorOf(context), offset, from);
}

ssize_t ReadStatFile(void* buffer, size_t size, void* context) {
  size_t done = 0;
  // read(2) may return fewer bytes than asked for. The loop keeps reading until the request is
  // full or the file ends, as the header promises.
  while (done < size) {
    const ssize_t got = read(DescriptorOf(context), static_cast<char*>(buffer) + done, size - done);
    if (got < 0) return done > 0 ? static_cast<ssize_t>(done) : -1;
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  return static_cast<ssize_t>(done);
}

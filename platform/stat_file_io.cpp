/*
 * Puts a read-ahead buffer between ReadStat and each system's OpenStatFile, SeekStatFile and
 * ReadStatFile, so the many small reads of a parse come from memory. SetFileHandlers installs
 * these wrappers on the parser, with one TStatFileContext as the state they share. OpenBuffered
 * makes the buffer and empties it, ReadBuffered refills it, and SeekBuffered either moves within
 * it or drops it. After every refill the system's offset sits at Start + Filled, and the three
 * fields must stay in step with it.
 */
#include "platform/stat_file_io.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr size_t BufferSize = 64 << 10;

TStatFileContext& FileOf(void* context) { return *static_cast<TStatFileContext*>(context); }

int OpenBuffered(const char* path, void* context) {
  TStatFileContext& file = FileOf(context);
  // The buffer is made on the first open and kept through later opens of the same context; only
  // its contents are dropped.
  if (!file.Buffer) file.Buffer = std::make_unique<char[]>(BufferSize);
  file.Start = 0;
  file.Filled = file.Used = 0;
  return OpenStatFile(path, context);
}

// The system's offset stays at Start + Filled; a seek within what was read
// ahead moves the reader alone.
readstat_off_t SeekBuffered(readstat_off_t offset, readstat_io_flags_t whence, void* context) {
  TStatFileContext& file = FileOf(context);
  const readstat_off_t at = file.Start + static_cast<readstat_off_t>(file.Used);
  readstat_off_t to = offset;
  if (whence == READSTAT_SEEK_CUR) {
    // SEEK_CUR counts from the reader's place, not the system's. With Start 100, Filled 50 and
    // Used 10, a seek of +5 lands on 115. A sum past readstat_off_t's maximum is refused.
    if (offset > 0 && at > std::numeric_limits<readstat_off_t>::max() - offset) return -1;
    to = at + offset;
  } else if (whence != READSTAT_SEEK_SET) {
    // The file's length is not known here, so SEEK_END goes to the system, and the buffer is
    // dropped.
    to = SeekStatFile(offset, whence, context);
    if (to < 0) return -1;
    file.Start = to;
    file.Filled = file.Used = 0;
    return to;
  }
  // Any target from Start up to Start + Filled, both ends included, is already in memory. With
  // Start 0 and Filled 65536, a seek to 65536 sets Used to Filled, and the next read refills.
  if (to >= file.Start && to - file.Start <= static_cast<readstat_off_t>(file.Filled)) {
    file.Used = static_cast<size_t>(to - file.Start);
    return to;
  }
  if (SeekStatFile(to, READSTAT_SEEK_SET, context) < 0) return -1;
  file.Start = to;
  file.Filled = file.Used = 0;
  return to;
}

// A read of a buffer's size or more goes straight to the caller's memory.
ssize_t ReadBuffered(void* buffer, size_t size, void* context) {
  TStatFileContext& file = FileOf(context);
  char* out = static_cast<char*>(buffer);
  size_t done = 0;
  while (done < size) {
    if (file.Used == file.Filled) {
      file.Start += static_cast<readstat_off_t>(file.Filled);
      file.Filled = file.Used = 0;
      // This only happens once the buffer is spent. A remainder of BufferSize or more skips the
      // buffer, and Start moves past those bytes while the buffer stays empty.
      const bool direct = size - done >= BufferSize;
      const ssize_t got =
          ReadStatFile(direct ? out + done : file.Buffer.get(), direct ? size - done : BufferSize, context);
      // Bytes already copied are returned as a short read, and the error shows on the next call.
      if (got < 0) return done > 0 ? static_cast<ssize_t>(done) : -1;
      if (direct) {
        file.Start += got;
        done += static_cast<size_t>(got);
        break;
      }
      if (got == 0) break;
      file.Filled = static_cast<size_t>(got);
    }
    const size_t part = std::min(size - done, file.Filled - file.Used);
    std::memcpy(out + done, file.Buffer.get() + file.Used, part);
    file.Used += part;
    done += part;
  }
  return static_cast<ssize_t>(done);
}

// Progress is not shown.
readstat_error_t Update(long, readstat_progress_handler, void*, void*) { return READSTAT_OK; }

}  // namespace

void SetFileHandlers(readstat_parser_t* parser, TStatFileContext& context) {
  readstat_set_open_handler(parser, OpenBuffered);
  readstat_set_close_handler(parser, CloseStatFile);
  readstat_set_seek_handler(parser, SeekBuffered);
  readstat_set_read_handler(parser, ReadBuffered);
  readstat_set_update_handler(parser, Update);
  readstat_set_io_ctx(parser, &context);
}

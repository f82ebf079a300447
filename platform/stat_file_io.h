#pragma once
// How ReadStat opens and reads a file it is given the path of, in UTF-8.
#include <readstat.h>

#include <cstddef>
#include <memory>

// The open file of one parse.
struct TStatFileContext {
  void* Handle = nullptr;  // Windows
  int Descriptor = -1;     // POSIX
  // ReadStat reads label records a few bytes a call: the file's bytes from
  // Start, Filled of them, read ahead, the reader Used bytes into them.
  std::unique_ptr<char[]> Buffer;
  readstat_off_t Start = 0;
  size_t Filled = 0;
  size_t Used = 0;
};

// Gives the parser the system's way to open the path; `context` must outlive the parse.
void SetFileHandlers(readstat_parser_t* parser, TStatFileContext& context);

// Each system's side, under the read-ahead, `context` the parse's
// TStatFileContext: 0 or -1; the new offset or -1; as read(2), what came
// (all of `size` but at the end or an error), 0 at the end, -1 for an error.
int OpenStatFile(const char* path, void* context);
int CloseStatFile(void* context);
readstat_off_t SeekStatFile(readstat_off_t offset, readstat_io_flags_t whence, void* context);
ssize_t ReadStatFile(void* buffer, size_t size, void* context);

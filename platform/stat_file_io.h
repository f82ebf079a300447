#pragma once
// How ReadStat opens and reads a file it is given the path of, in UTF-8.
#include <readstat.h>

// The open file of one parse.
struct TStatFileContext {
  void* Handle = nullptr;  // Windows
  int Descriptor = -1;     // POSIX
};

// Gives the parser the system's way to open the path; `context` must outlive the parse.
void SetFileHandlers(readstat_parser_t* parser, TStatFileContext& context);

// Each system's side, as ReadStat calls them, `context` the parse's
// TStatFileContext: 0 or -1; the new offset or -1; as read(2), what came,
// 0 at the end, -1 for an error.
int OpenStatFile(const char* path, void* context);
int CloseStatFile(void* context);
readstat_off_t SeekStatFile(readstat_off_t offset, readstat_io_flags_t whence, void* context);
ssize_t ReadStatFile(void* buffer, size_t size, void* context);

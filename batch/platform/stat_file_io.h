#pragma once
// How ReadStat opens and reads a file it is given the path of, in UTF-8.
#include <readstat.h>

// The open file of one parse, where the system needs handlers of ours.
struct TStatFileContext {
  void* Handle = nullptr;
};

// Gives the parser the system's way to open the path; `context` must outlive the parse.
void SetFileHandlers(readstat_parser_t* parser, TStatFileContext& context);

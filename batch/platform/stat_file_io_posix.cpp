#include "batch/platform/stat_file_io.h"

// ReadStat's own handlers open the path's bytes, which is how POSIX names files.
void SetFileHandlers(readstat_parser_t*, TStatFileContext&) {}

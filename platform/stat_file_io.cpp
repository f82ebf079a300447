#include "platform/stat_file_io.h"

namespace {

// Progress is not shown.
readstat_error_t Update(long, readstat_progress_handler, void*, void*) { return READSTAT_OK; }

}  // namespace

void SetFileHandlers(readstat_parser_t* parser, TStatFileContext& context) {
  readstat_set_open_handler(parser, OpenStatFile);
  readstat_set_close_handler(parser, CloseStatFile);
  readstat_set_seek_handler(parser, SeekStatFile);
  readstat_set_read_handler(parser, ReadStatFile);
  readstat_set_update_handler(parser, Update);
  readstat_set_io_ctx(parser, &context);
}

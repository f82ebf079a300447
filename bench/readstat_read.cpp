// ReadStat alone reading an SPSS file, every value handed over and nothing
// done with it: the floor for sf36-score on such a file. Usage: readstat-read FILE
#include <readstat.h>

#include <cstdio>

namespace {
int OnVariable(int, readstat_variable_t*, const char*, void*) { return READSTAT_HANDLER_OK; }
int OnValue(int, readstat_variable_t*, readstat_value_t, void*) { return READSTAT_HANDLER_OK; }
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: readstat-read FILE\n");
    return 2;
  }
  readstat_parser_t* parser = readstat_parser_init();
  readstat_set_variable_handler(parser, OnVariable);
  readstat_set_value_handler(parser, OnValue);
  const readstat_error_t error = readstat_parse_sav(parser, argv[1], nullptr);
  readstat_parser_free(parser);
  if (error != READSTAT_OK) std::fprintf(stderr, "readstat-read: %s\n", readstat_error_message(error));
  return error == READSTAT_OK ? 0 : 1;
}

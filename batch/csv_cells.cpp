/*
 * Splits one record's text into its cells with libcsv, leaving out CSV_STRICT and keeping blanks
 * around unquoted fields.
 */
#include "batch/csv_cells.h"

#include <csv.h>

namespace {

void AddCell(void* data, std::size_t size, void* context) {
  // A null data pointer gives an empty cell rather than being read.
  static_cast<std::vector<std::string>*>(context)->emplace_back(static_cast<const char*>(data), data ? size : 0);
}

// The ends of records need no action, because every cell goes into the one list.
void EndRecord(int, void*) {}

// Returning 0 for every character means no byte is trimmed as a space.
int NoSpaces(unsigned char) { return 0; }

}  // namespace

std::vector<std::string> CellsOf(std::string_view text, char delimiter) {
  std::vector<std::string> cells;
  csv_parser parser;
  csv_init(&parser, CSV_REPALL_NL);
  csv_set_delim(&parser, static_cast<unsigned char>(delimiter));
  csv_set_space_func(&parser, NoSpaces);
  csv_parse(&parser, text.data(), text.size(), AddCell, EndRecord, &cells);
  csv_free(&parser);
  return cells;
}

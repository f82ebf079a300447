/*
 * Splits text into cells with libcsv, handing each to a callback until it returns false; CellsOf
 * collects every cell as a string.
 */
#include "csv/csv_cells.h"

#include <csv.h>

namespace {

// Cell is held by reference, so it must outlive the parse; More turns false once Cell does, and
// later cells are ignored.
struct TCells {
  const std::function<bool(std::string_view)>& Cell;
  bool More = true;
};

void AddCell(void* data, std::size_t size, void* context) {
  auto& cells = *static_cast<TCells*>(context);
  // A null data pointer is read as an empty cell.
  if (cells.More) cells.More = cells.Cell({static_cast<const char*>(data), data ? size : 0});
}

void EndRecord(int, void*) {}

// Returning 0 treats no character as a space, so cells keep their leading and trailing spaces.
int NoSpaces(unsigned char) { return 0; }

}  // namespace

void ForEachCell(std::string_view text, char delimiter, const std::function<bool(std::string_view)>& cell) {
  TCells cells{cell};
  csv_parser parser;
  csv_init(&parser, CSV_REPALL_NL);
  csv_set_delim(&parser, static_cast<unsigned char>(delimiter));
  csv_set_space_func(&parser, NoSpaces);
  // No csv_fini follows, so a last cell not closed by a delimiter or line break is never reported.
  csv_parse(&parser, text.data(), text.size(), AddCell, EndRecord, &cells);
  csv_free(&parser);
}

std::vector<std::string> CellsOf(std::string_view text, char delimiter) {
  std::vector<std::string> cells;
  ForEachCell(text, delimiter, [&](std::string_view cell) {
    cells.emplace_back(cell);
    return true;
  });
  return cells;
}

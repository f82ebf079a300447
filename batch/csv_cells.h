#pragma once
// Cells of a piece of CSV, read loosely (a quote out of place is kept as a
// character), for looking at the input's head before it is scored.
#include <string>
#include <string_view>
#include <vector>

// Every whole cell of `text`, in order; one cut off by the end of `text` is left out.
std::vector<std::string> CellsOf(std::string_view text, char delimiter);

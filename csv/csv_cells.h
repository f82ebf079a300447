#pragma once
// Cells of a piece of CSV, read loosely (a quote out of place is kept as a
// character), for looking at the input's head before it is scored.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Calls `cell` with every whole cell of `text`, in order, until it returns
// false; one cut off by the end of `text` is left out.
void ForEachCell(std::string_view text, char delimiter, const std::function<bool(std::string_view)>& cell);

std::vector<std::string> CellsOf(std::string_view text, char delimiter);

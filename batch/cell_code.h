#pragma once
// An item's cell read as an answer code.
#include <string_view>

inline constexpr int InvalidCell = -1;

// The code 1..lastCode; 0 when missing (empty, "." or "NA", blanks around
// ignored); InvalidCell for anything else ("7" for a list of five, "2.5", "3.0").
int CellCode(std::string_view cell, int lastCode);

#pragma once
// An item's cell read as an answer code.
#include <string>
#include <string_view>

inline constexpr int InvalidCell = -1;

// The code 1..lastCode; 0 when missing (empty, "." or "NA", blanks around
// ignored); InvalidCell for anything else ("7" for a list of five, "2.5", "3.0").
int CellCode(std::string_view cell, int lastCode);

// What is reported of an item's invalid cell: "Q1: '7' is not one of 1-5".
std::string InvalidCellProblem(std::string_view name, std::string_view value, int lastCode);

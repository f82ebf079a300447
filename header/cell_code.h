#pragma once
// An item's cell read as an answer code.
#include <string>
#include <string_view>

#include "text/message.h"

inline constexpr int InvalidCell = -1;

// The code 1..lastCode; 0 when missing (empty, "." or "NA", blanks around
// ignored); InvalidCell for anything else ("7" for a list of five, "2.5", "3.0").
int CellCode(std::string_view cell, int lastCode);
// Whether a cell holds no value: empty, "." or "NA", blanks around ignored.
bool IsMissingCell(std::string_view cell);

// What is reported of an item's invalid cell: "Q1: '7' is not one of 1-5".
TMessage InvalidCellProblem(std::string_view name, std::string_view value, int lastCode);

// The most of a cell a message quotes, in characters.
inline constexpr std::size_t MostQuoted = 40;

// A cell as a message quotes it, between `quote`s, its line breaks written
// out so that the message stays one line: a longer one's first 40
// characters, then "…" and its length ("'7777…' (10000000 bytes)"). The
// ellipsis is in UTF-8 where `before` (what the message holds ahead of it)
// and the cell are, else in Windows-1251, as the file may be.
std::string QuotedCell(std::string_view value, std::string_view quote = "'", std::string_view before = "");

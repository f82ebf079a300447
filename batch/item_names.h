#pragma once
// Which item a header names: its number (1, Q1, q_1, I1, item36) or the scale
// item names that scoring programs use (GH1, HT, PF01, ...).
#include <string_view>

// Item 1..36, or 0 when the name is no item's; case and surrounding blanks ignored.
int ItemNamed(std::string_view name);

// The name scoring programs use for item 1..36.
std::string_view ScaleItemName(int item);

// Without blanks (spaces, tabs) at either end.
std::string_view Trimmed(std::string_view text);

bool EqualIgnoringCase(std::string_view a, std::string_view b);

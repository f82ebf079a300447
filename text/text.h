#pragma once
// Small helpers for the text of names and cells.
#include <string>
#include <string_view>
#include <vector>

// Without blanks (spaces, tabs) at either end.
std::string_view Trimmed(std::string_view text);

// Equal but for the case of Latin letters.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// Whether a cell is a whole or decimal number ("3", "-72,5", "1.25"), blanks at either end aside.
bool IsNumber(std::string_view cell);

// The parts between each `separator` ("a,,b" gives "a", "", "b").
std::vector<std::string> Split(std::string_view text, char separator);

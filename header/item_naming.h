#pragma once
// Which column holds which item, from the header's names alone: a plain
// function of the names, so that CSV, SPSS and Stata files, and any other
// caller, name items alike.
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TItemNaming {
  std::vector<int> ItemOf;            // per column: item 1..36, or 0 to pass through
  std::vector<std::string> Problems;  // any one stops the run
  std::vector<std::string> Help;      // the lines that follow the problems
};

// From the header's names in UTF-8, and `items`: none, or --items' 36
// names in the form's order, an empty one for an item the file lacks. Each
// column's name is read as an item's (Q7, Q3a, GH01, ...); where those do
// not name every item, the names that share one prefix of letters, digits,
// '_', '.' or '-' are read the same way behind it (sf36_q3a, sf1 ... sf36).
TItemNaming NameItems(const std::vector<std::string>& names, std::span<const std::string> items);

// A name as messages quote it.
std::string Quoted(std::string_view name);

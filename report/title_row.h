#pragma once
// A table's title as its first header row: a printed table continued on
// another page repeats its header rows, and so its title, as it does not
// its caption. Shown in print only, where the caption is not.
#include <cstddef>
#include <string>

inline std::string TitleRow(const std::string& title, std::size_t columns) {
  return "<tr class=\"title-row\"><th scope=\"colgroup\" colspan=\"" + std::to_string(columns) + "\">" + title +
         "</th></tr>";
}

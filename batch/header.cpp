/*
 * Checks a header row for scoring. ReadHeader maps each column to an item through ItemNamed and
 * groups the columns by item. It reports items with no column (the transition item excepted),
 * items named by more than one column, and columns whose trimmed name, case ignored, is one that
 * ScoreColumnNames adds; that list grows when T-scores are asked for.
 */
#include "batch/header.h"

#include <array>

#include "batch/item_names.h"
#include "scoring/items.h"

std::vector<std::string_view> ScoreColumnNames(bool normBased) {
  std::vector<std::string_view> names = {"PF", "RP", "BP", "GH", "VT", "SF", "RE", "MH", "PCS", "MCS"};
  if (normBased)
    names.insert(names.end(), {"PF_T", "RP_T", "BP_T", "GH_T", "VT_T", "SF_T", "RE_T", "MH_T"});
  names.insert(names.end(), {"items_missing", "problems"});
  return names;
}

THeader ReadHeader(const std::vector<std::string>& names, bool normBased) {
  THeader header;
  // Indexed by item number, so slot 0 collects nothing.
  std::array<std::vector<std::string_view>, ItemCount + 1> columnsOf;
  for (const std::string& name : names) {
    const int item = ItemNamed(name);
    header.ItemOf.push_back(item);
    if (item != 0) columnsOf[item].push_back(name);
  }

  std::string missing;
  for (int item = 1; item <= ItemCount; ++item) {
    const std::string label = std::to_string(item) + " (" + std::string(ScaleItemName(item)) + ")";
    if (columnsOf[item].empty() && item != TransitionItem)
      missing += (missing.empty() ? "" : ", ") + label;
    if (columnsOf[item].size() > 1) {
      std::string problem = "item " + label + " is in more than one column:";
      for (std::string_view column : columnsOf[item]) problem += " \"" + std::string(column) + "\"";
      header.Problems.push_back(problem);
    }
  }
  // Put first, as one line naming every missing item, e.g. "no column for item 3 (PF01), 5
  // (PF03)".
  if (!missing.empty()) header.Problems.insert(header.Problems.begin(), "no column for item " + missing);

  for (std::string_view added : ScoreColumnNames(normBased))
    for (const std::string& name : names)
      if (EqualIgnoringCase(Trimmed(name), added))
        header.Problems.push_back("column \"" + name + "\" has the name of a column the scores add");
  return header;
}

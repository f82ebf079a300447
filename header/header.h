#pragma once
// The header line: which column holds which item, and whether it can be scored.
#include <string>
#include <string_view>
#include <vector>

#include "scoring/score_options.h"

struct THeader {
  std::vector<int> ItemOf;            // per column before the scores replaced: item 1..36, or 0 to pass through
  std::vector<std::string> Problems;  // any one stops the run; lines of help may follow them
  // A file scored before, or an interview's record: its header ends with
  // the columns the scores add (a record's with its end column after
  // them), which fresh scores replace.
  int Replaced = 0;
  bool RecordEnd = false;
};

// The last column of an interview's record, never empty in a whole row.
inline constexpr std::string_view RecordEndName = "complete";
inline constexpr std::string_view RecordEndMark = "1";

// From the header's names in UTF-8, the items found by NameItems (or named
// by options.Items); scores already there are refused but where `replaceScores`.
THeader ReadHeader(const std::vector<std::string>& names, const TScoreOptions& options, bool replaceScores = false);

// The items' columns named by the caller (R's `items`), `itemOf` per column
// as THeader has it: only the names of the added columns are checked.
THeader NamedItemsHeader(const std::vector<std::string>& names, std::vector<int> itemOf, const TScoreOptions& options);

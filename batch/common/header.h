#pragma once
// The header line: which column holds which item, and whether it can be scored.
#include <string>
#include <string_view>
#include <vector>

#include "batch/common/score_options.h"

struct THeader {
  std::vector<int> ItemOf;            // per column: item 1..36, or 0 to pass through
  std::vector<std::string> Problems;  // any one stops the run; lines of help may follow them
};

// From the header's names in UTF-8.
THeader ReadHeader(const std::vector<std::string>& names, const TScoreOptions& options);

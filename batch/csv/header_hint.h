#pragma once
// A header further down: a title row above the real header is common in
// files typed from paper forms.
#include <cstdint>
#include <string_view>

#include "scoring/score_options.h"

struct TLaterHeader {
  int Number = 0;         // as --header-line counts records; 0 for none
  std::int64_t Line = 0;  // the line of the file it starts on
};

// One of the few records after the header's (`fromHeader` starts with it,
// on `line`, numbered `headerNumber`) that could be scored as the header.
TLaterHeader LaterHeader(std::string_view fromHeader, int headerNumber, std::int64_t line,
                         const TScoreOptions& options);

#pragma once
// Scores a whole CSV file of answers, streaming: each record is written out
// as soon as it has been read.
#include <cstdio>
#include <string_view>

struct TScoreOptions {
  int Decimals = 2;
  bool NormBased = false;
  char DecimalMark = 0;  // ',' or '.'; 0 to follow the input
  int HeaderLine = 0;    // the header's record counted from 1 (after a "sep=" line); 0 for the first not blank
};

// Exit statuses.
inline constexpr int Clean = 0;
inline constexpr int Reported = 1;     // cells or lines reported; the output is complete
inline constexpr int Unreadable = 2;   // not CSV, no header, or a header that cannot be scored

// Reads `in`, writes the input's columns and the scores to `out`, and every
// problem to `err`, in UTF-8, as "<inputName>:<line>: <problem>", the line
// being where its record starts, or "<inputName>:<line>: row <row>: <problem>"
// where the record's row, as a spreadsheet shows it, is another number.
// `first` holds the input's first bytes where they have been read already.
int ScoreCsv(std::FILE* in, std::string_view inputName, std::FILE* out, std::FILE* err,
             const TScoreOptions& options, std::string_view first = {});

#pragma once
// What the command line asks of the scoring, whatever the kind of file.
struct TScoreOptions {
  int Decimals = 2;
  bool NormBased = false;
  char DecimalMark = 0;      // ',' or '.'; 0 to follow the input
  int HeaderLine = 0;        // the header's record counted from 1 (after a "sep=" line); 0 for the first not blank
  bool AllProblems = false;  // every problem of a cell or line to standard error, not the first hundred
};

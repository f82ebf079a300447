#pragma once
// What the command line asks of the scoring, whatever the kind of file.
#include <span>
#include <string>

#include "text/message.h"

// The standard SF-36 scoring, or the RAND 36-Item Health Survey 1.0's.
enum class TMethod { Sf36, Rand36 };

struct TScoreOptions {
  int Decimals = 2;
  TMethod Method = TMethod::Sf36;
  bool NormBased = false;    // the eight T-scores
  bool Sf12 = false;         // the SF-12's PCS-12 and MCS-12
  char DecimalMark = 0;      // ',' or '.'; 0 to follow the input
  int HeaderLine = 0;        // the header's record counted from 1 (after a "sep=" line); 0 for the first not blank
  bool AllProblems = false;  // every problem of a cell or line to standard error, not the first hundred
  // The problems column's: English but where --language says, so that a
  // file scores to the same bytes on any machine.
  TLanguage ProblemsLanguage = TLanguage::English;
  // --items' 36 names in the form's order, in UTF-8, held by the command line; none to find the items by name.
  std::span<const std::string> Items = {};
  int LabelRows = 0;         // the records after a CSV header copied as they are, not scored
};

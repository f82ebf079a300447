#pragma once
// The command line of sf36-score.
#include <string>
#include <vector>

#include "report/report_columns.h"
#include "scoring/score_options.h"

struct TCommandLine {
  TScoreOptions Score;
  std::string Input = "-";   // "-" for standard input
  std::string Output;        // empty for standard output
  std::string Encoding;      // of an old Stata file; empty when not given
  bool Csv = false;          // --format csv: an SPSS or Stata file scored into CSV
  std::string Report;        // --report's file; empty for none
  TReportColumns Columns;    // --by's, --where's and --describe's
  std::string Language;      // --language's "ru" or "en"; empty to follow the user's
  bool Help = false;
  bool Version = false;
  std::string Error;         // set when the arguments make no sense
};

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

extern const char* const Usage;

#pragma once
// The command line of sf36-score.
#include <string>
#include <vector>

#include "change/visit_study.h"
#include "report/report_columns.h"
#include "scoring/score_options.h"
#include "text/message.h"

struct TCommandLine {
  // Score.Items views Items: a copy would view the original's.
  TCommandLine() = default;
  TCommandLine(const TCommandLine&) = delete;
  TCommandLine(TCommandLine&&) = default;
  TCommandLine& operator=(const TCommandLine&) = delete;

  TScoreOptions Score;
  std::vector<std::string> Items;  // --items' names
  std::string Input = "-";   // "-" for standard input
  std::string Output;        // empty for standard output
  std::string Encoding;      // of an old Stata file; empty when not given
  bool Csv = false;          // --format csv: an SPSS or Stata file scored into CSV
  std::string Report;        // --report's file; empty for none
  TReportColumns Columns;    // --by's, --where's and --describe's
  std::string Language;      // --language's "ru" or "en"; empty to follow the user's
  std::string Id;            // --id's column; empty for none
  std::string Visit;         // --visit's column; empty for the file's order (or a record's started)
  std::vector<std::string> VisitOrder;  // --visit-order's labels, in order
  std::string Changes;       // --changes's file; empty for none
  std::string Patient;       // --patient's id: the report is that respondent's sheet; empty for none
  TThresholdOptions Thresholds;
  bool Help = false;
  bool Version = false;
  TMessage Error;            // set when the arguments make no sense
};

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// --help's text in the run's language.
std::string UsageText();

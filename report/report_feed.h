#pragma once
// What a scorer hands the study's report and the visits' pairing as it
// goes, where they are asked for.
#include <string>

#include "report/report_columns.h"

class TStudy;
class TVisitStudy;

struct TReportFeed {
  TStudy* Study = nullptr;  // none without --report
  TReportColumns Columns;   // --by's, --where's and --describe's
  TVisitStudy* Visits = nullptr;  // none without --id
  std::string Id, Visit;          // --id's and --visit's columns; Visit empty for none
};

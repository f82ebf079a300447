#pragma once
// What a scorer hands the study's report as it goes, where one is asked for.
#include "report/report_columns.h"

class TStudy;

struct TReportFeed {
  TStudy* Study = nullptr;  // none without --report
  TReportColumns Columns;   // --by's, --where's and --describe's
};

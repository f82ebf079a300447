#pragma once
// What a scorer hands the study's report as it goes, where one is asked for.
#include <string>

class TStudy;

struct TReportFeed {
  TStudy* Study = nullptr;  // none without --report
  std::string By;           // --by's column; empty for none
};

#pragma once
// The report as one self-contained HTML page: styles and inline SVG charts
// inside it, no script, nothing from the network.
#include <string>

#include "report/report_words.h"
#include "report/study.h"

struct TReportHeading {
  std::string InputName;
  std::string Date;     // of the run, YYYY-MM-DD
  std::string Version;  // sf36-score's
};

std::string ReportHtml(const TStudy& study, const TReportHeading& heading, TLanguage language);

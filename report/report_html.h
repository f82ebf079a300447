#pragma once
// The report as one self-contained HTML page: styles and inline SVG charts
// inside it, no script, nothing from the network.
#include <string>

#include "report/follow_up_figures.h"
#include "report/follow_up_section.h"
#include "report/report_words.h"
#include "report/study.h"

struct TReportHeading {
  std::string InputName;
  std::string Date;     // of the run, YYYY-MM-DD
  std::string Version;  // sf36-score's
};

// With --id: the pairing, the study of the baselines alone for the
// per-scale tables, and the follow-up section's figures.
struct TFollowUpReport {
  const TVisitStudy& Visits;
  const TStudy& Baselines;
  const TFollowUpFigures& Figures;
  TReadable Readable;
};

std::string ReportHtml(const TStudy& study, const TReportHeading& heading, TLanguage language,
                       const TFollowUpReport* followUp = nullptr);

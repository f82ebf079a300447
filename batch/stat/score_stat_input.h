#pragma once
// An SPSS or Stata input scored, where this build reads them.
#include <cstdio>
#include <string>

#include "batch/command_line.h"
#include "batch/input.h"
#include "batch/output_stream.h"
#include "change/visit_study.h"
#include "report/report_feed.h"

// The status; what stopped the run before anything was written goes to `problem`.
int ScoreStatInput(TInput& input, const TCommandLine& line, TOutputStream& out, const TReportFeed& report,
                   std::string& problem);

// --changes of an SPSS or Stata input, a file of its kind: what stopped the
// writing, or empty (a failed write `out` tells).
std::string WriteStatInputChanges(const TVisitStudy& visits, TInputKind kind, TOutputStream& out);

#pragma once
// A run's report, from its command line: the study it gathers, what the
// scorer feeds it, and its page, dated today and in the language asked for
// or the user's. sf36-score and R's sf36_report() share them, so that an
// option the report gains reaches both.
#include <memory>
#include <string>
#include <string_view>

#include "batch/command_line.h"
#include "report/follow_up_section.h"
#include "report/report_feed.h"
#include "report/study.h"

// The language of the messages, --help and the report alike.
TLanguage RunLanguage(const TCommandLine& line);

// `cases`: an SPSS or Stata file's, counted as cases rather than lines.
std::unique_ptr<TStudy> RunStudy(const TCommandLine& line, bool cases);
// With --id, the pairing of each respondent's interviews; none without.
std::unique_ptr<TVisitStudy> RunVisits(const TCommandLine& line);
TReportFeed RunReportFeed(TStudy* study, TVisitStudy* visits, const TCommandLine& line);

// The study's page, with the follow-up section where --id is given, or
// --patient's sheet; empty where --patient names no respondent.
std::string ReportPage(const TStudy& study, const TVisitStudy* visits, const TReadable& readable,
                       const TCommandLine& line, std::string_view inputName, std::string_view version);
// Why ReportPage() gave nothing: --patient named no respondent.
std::string NoPatientProblem(const TCommandLine& line);

#pragma once
// The report's page for a run's study, dated today and in the language the
// command line or the user's locale asks for: what sf36-score writes, and
// what R's sf36_report() writes for a data frame.
#include <string>
#include <string_view>

#include "batch/command_line.h"
#include "report/study.h"

std::string ReportPage(const TStudy& study, const TCommandLine& line, std::string_view inputName,
                       std::string_view version);

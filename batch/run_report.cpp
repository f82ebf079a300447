#include "batch/run_report.h"

#include <ctime>

#include "platform/system.h"
#include "report/report_html.h"

namespace {

std::string Today() {
  const std::tm now = LocalTime(std::time(nullptr));
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &now);
  return text;
}

}  // namespace

TLanguage RunLanguage(const TCommandLine& line) {
  if (!line.Language.empty()) return line.Language == "ru" ? TLanguage::Russian : TLanguage::English;
  return UserLanguageIsRussian() ? TLanguage::Russian : TLanguage::English;
}

std::unique_ptr<TStudy> RunStudy(const TCommandLine& line, bool cases) {
  return std::make_unique<TStudy>(line.Score, line.Columns, cases);
}

TReportFeed RunReportFeed(TStudy* study, TVisitStudy* visits, const TCommandLine& line) {
  return {study, line.Columns, visits, line.Id, line.Visit};
}

std::string ReportPage(const TStudy& study, const TCommandLine& line, std::string_view inputName,
                       std::string_view version) {
  return ReportHtml(study, {std::string(inputName), Today(), std::string(version)}, RunLanguage(line));
}

/*
 * Builds a run's study, its visit pairing and the feed the scorer fills, all from the command
 * line, then renders the page. Without visits the page is the plain report. With --patient it is
 * that respondent's sheet. Otherwise it is the report with a follow-up section, built from the
 * baselines and the follow-up figures.
 */
#include "batch/run_report.h"

#include <algorithm>
#include <ctime>

#include "platform/messages.h"
#include "platform/system.h"
#include "report/baseline_study.h"
#include "report/follow_up_figures.h"
#include "report/patient_sheet.h"
#include "report/report_html.h"

namespace {

std::string Today() {
  const std::tm now = LocalTime(std::time(nullptr));
  char text[16];
  // The local date as YYYY-MM-DD: ten characters and the terminator fit in sixteen.
  std::strftime(text, sizeof text, "%Y-%m-%d", &now);
  return text;
}

}  // namespace

TLanguage RunLanguage(const TCommandLine& line) {
  // Any --language other than "ru" gives English; without one, the user's locale decides.
  if (!line.Language.empty()) return line.Language == "ru" ? TLanguage::Russian : TLanguage::English;
  return UserLanguageIsRussian() ? TLanguage::Russian : TLanguage::English;
}

std::unique_ptr<TStudy> RunStudy(const TCommandLine& line, bool cases) {
  return std::make_unique<TStudy>(line.Score, line.Columns, cases);
}

std::unique_ptr<TVisitStudy> RunVisits(const TCommandLine& line) {
  // Without --id there is no pairing, so the feed carries none and visit columns are not looked
  // for.
  if (line.Id.empty()) return nullptr;
  return std::make_unique<TVisitStudy>(line.Score, !line.Visit.empty(), line.VisitOrder, line.Thresholds);
}

TReportFeed RunReportFeed(TStudy* study, TVisitStudy* visits, const TCommandLine& line) {
  return {study, line.Columns, visits, line.Id, line.Visit};
}

std::string ReportPage(const TStudy& study, const TVisitStudy* visits, const TReadable& readable,
                       const TCommandLine& line, std::string_view inputName, std::string_view version) {
  const TReportHeading heading{std::string(inputName), Today(), std::string(version)};
  const TLanguage language = RunLanguage(line);
  if (!visits) return ReportHtml(study, heading, language);
  if (!line.Patient.empty()) {
    const auto respondent = FindRespondent(*visits, line.Patient, readable);
    // An empty page signals that no respondent matched; the caller then reports
    // NoPatientProblem().
    return respondent ? PatientSheet(*visits, *respondent, heading, readable, language) : std::string();
  }
  const TStudy baselines = BaselineStudy(study, *visits);
  // At least one group, even when the study has none.
  const TFollowUpFigures figures = FollowUpFigures(*visits, std::max<std::size_t>(study.Groups().size(), 1));
  const TFollowUpReport followUp{*visits, baselines, figures, readable};
  return ReportHtml(study, heading, language, &followUp);
}

std::string NoPatientProblem(const TCommandLine& line) {
  // Names both the --patient value and the --id column in the run's language.
  return Tr("--patient %s: no respondent of that id in the column \"%s\"", {line.Patient, line.Id});
}

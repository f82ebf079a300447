/*
 * Both entry points refuse at once with the same translated message: the first returns Unreadable
 * with it in `problem`, the second returns it as what stopped the writing.
 */
#include "batch/stat/score_stat_input.h"

#include "batch/exit_status.h"
#include "platform/messages.h"

// ReadStat, which reads them, is had on Linux alone.
namespace {

constexpr const char* LinuxAlone = Marked(
    "SPSS and Stata files are scored by sf36-score on Linux: save the file as CSV to score it here");

}  // namespace

int ScoreStatInput(TInput&, const TCommandLine&, TOutputStream&, const TReportFeed&, std::string& problem) {
  problem = Tr(LinuxAlone);
  return Unreadable;
}

std::string WriteStatInputChanges(const TVisitStudy&, TInputKind, TOutputStream&) { return Tr(LinuxAlone); }

#include "batch/stat/score_stat_input.h"

#include "batch/exit_status.h"
#include "platform/messages.h"


// ReadStat, which reads them, is had on Linux alone.
int ScoreStatInput(TInput&, const TCommandLine&, TOutputStream&, const TReportFeed&, std::string& problem) {
  problem = Tr("SPSS and Stata files are scored by sf36-score on Linux: save the file as CSV to score it here");
  return Unreadable;
}

/*
 * Checks the command line before an SPSS or Stata input is scored, gives standard input a file of
 * its own where the input has no path, and hands the file to ScoreStatFile with the command line's
 * options and `stderr` for the problems. The --changes output is passed straight on to
 * WriteStatChanges.
 */
#include "batch/stat/score_stat_input.h"

#include "batch/exit_status.h"
#include "batch/stat/score_stat_file.h"
#include "batch/stat/stat_changes.h"
#include "platform/messages.h"
#include "platform/system.h"
#include "platform/temporary_copy.h"

int ScoreStatInput(TInput& input, const TCommandLine& line, TOutputStream& out, const TReportFeed& report,
                   std::string& problem) {
  if (line.Score.LabelRows > 0) {
    problem = Tr("--label-rows goes with CSV input: every case of an SPSS or Stata file is a respondent");
    return Unreadable;
  }
  // Only the binary output is refused at a terminal: with --format csv the text may go there.
  if (line.Output.empty() && !line.Csv && IsTerminal(out.Stream())) {
    problem = Tr("an SPSS or Stata file is not written to a terminal: give -o FILE, or send standard output to a file");
    return Unreadable;
  }
  // ReadStat reads a file by its path, twice, seeking: standard input goes to a file first.
  TTemporaryCopy copy;
  std::string path = input.Path;
  // An empty path means standard input. `copy` is declared outside this block so that it lasts
  // through the ScoreStatFile call that reads `copy.Path`.
  if (path.empty()) {
    problem = CopyToTemporaryFile(input.Stream, input.First, copy);
    if (!problem.empty()) return Unreadable;
    path = copy.Path;
  }
  return ScoreStatFile(path, input.Kind, input.First, input.Name, out, stderr, {line.Score, line.Encoding, line.Csv, report});
}

std::string WriteStatInputChanges(const TVisitStudy& visits, TInputKind kind, TOutputStream& out) {
  return WriteStatChanges(visits, kind, out);
}

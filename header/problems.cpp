/*
 * Joins a record's problems with "; " into its problems cell and writes messages to the log's
 * stream, ending with a count of those held back past MostProblemsTold.
 */
#include "header/problems.h"

#include "platform/messages.h"
#include "platform/system.h"

void TRecordProblems::Add(std::string_view problem) {
  if (!text_.empty()) text_ += "; ";
  text_ += problem;
}

void TProblemLog::Tell(std::string_view message) const { WriteText(err_, message); }

void TProblemLog::TellUntold(std::string_view inputName, const std::string& where) const {
  if (count_ <= MostProblemsTold || all_) return;
  // Example: 130 counted gives 30 untold.
  const std::string untold = std::to_string(count_ - MostProblemsTold);
  WriteText(err_, Tr("%s: %s more problems in cells and lines, not shown: each is in %s "
                     "(--all-problems shows them all)",
                     {std::string(inputName), untold, where}) +
                      "\n");
}

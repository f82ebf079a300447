#include "header/problems.h"

#include "platform/system.h"

void TRecordProblems::Add(std::string_view problem) {
  if (!text_.empty()) text_ += "; ";
  text_ += problem;
}

void TProblemLog::Tell(std::string_view message) const { WriteText(err_, message); }

void TProblemLog::TellUntold(std::string_view inputName, std::string_view where) const {
  if (count_ <= MostProblemsTold || all_) return;
  std::string message(inputName);
  message += ": " + std::to_string(count_ - MostProblemsTold) + " more problems in cells and lines, not shown: each is in " +
             std::string(where) + " (--all-problems shows them all)\n";
  WriteText(err_, message);
}

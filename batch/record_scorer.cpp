#include "batch/record_scorer.h"

#include "text/text_encoding.h"

void TRecordScorer::Stop(std::string_view problem) {
  log_.Tell(Placed(problem, false));
  status_ = Unreadable;
  stopped_ = true;
}

bool TRecordScorer::FindGroupColumn(const std::vector<std::string>& names, int& column) {
  column = -1;
  if (report_.By.empty()) return true;
  column = GroupColumn(names, report_.By);
  if (column >= 0) return true;
  Stop(NoGroupColumnProblem(report_.By));
  return false;
}

void TRecordScorer::NotScored(std::int64_t number, std::string_view problem) {
  Note(problem);
  if (report_.Study) report_.Study->AddLine(TLineKind::WrongWidth, number);
}

void TRecordScorer::NoteLine(std::int64_t number, std::string_view problem, TLineKind kind) {
  Tell(problem, false);
  if (report_.Study) report_.Study->AddLine(kind, number);
}

void TRecordScorer::End(std::int64_t linesRead) {
  log_.TellUntold(places_.Input, places_.Untold);
  if (report_.Study) report_.Study->SetLinesRead(linesRead);
}

// In UTF-8, whatever the file's encoding: a problem that quotes the file
// is in the file's encoding, any other in UTF-8.
const std::string& TRecordScorer::Placed(std::string_view problem, bool quotesCells) {
  message_.assign(places_.Input);
  places_.Place(message_);
  message_ += ": ";
  if (quotesCells && places_.Cells == TCellText::FileEncoding)
    message_ += Readable(problem);
  else
    message_ += problem;
  message_ += '\n';
  return message_;
}

bool TRecordScorer::AddToStudy(std::int64_t number, const TRecordFigures& figures) {
  const std::string group = places_.Cells == TCellText::FileEncoding ? Readable(group_) : group_;
  if (report_.Study->AddRespondent(number, group, record_, invalidItems_, figures)) return true;
  Stop(TooManyGroupsProblem(report_.By, group));
  return false;
}

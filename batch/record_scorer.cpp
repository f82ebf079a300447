#include "batch/record_scorer.h"

#include "text/text_encoding.h"

void TRecordScorer::Stop(std::string_view problem) {
  log_.Tell(Placed(problem, false));
  status_ = Unreadable;
  stopped_ = true;
}

bool TRecordScorer::FindReportColumns(const std::vector<std::string>& names, std::vector<int>& placeOf) {
  placeOf.assign(names.size(), -1);
  const TReportColumns& columns = report_.Columns;
  const auto find = [&](std::string_view option, const std::string& name) {
    const int column = GroupColumn(names, name);
    if (column < 0) {
      Stop(NoColumnProblem(option, name));
      return false;
    }
    placeOf[static_cast<std::size_t>(column)] = static_cast<int>(columns.Place(name));
    return true;
  };
  for (const std::string& by : columns.By)
    if (!find("--by", by)) return false;
  for (const TWhere& where : columns.Where)
    if (!find("--where", where.Column)) return false;
  for (const std::string& column : columns.Describe)
    if (!find("--describe", column)) return false;
  return true;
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
  const bool convert = places_.Cells == TCellText::FileEncoding && !cells_.empty();
  if (convert) {
    readable_.resize(cells_.size());
    for (std::size_t k = 0; k < cells_.size(); ++k) readable_[k] = Readable(cells_[k]);
  }
  if (report_.Study->AddRespondent(number, convert ? readable_ : cells_, record_, invalidItems_, figures)) return true;
  Stop(report_.Study->Refusal());
  return false;
}

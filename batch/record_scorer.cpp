#include "batch/record_scorer.h"

#include <algorithm>

#include "platform/messages.h"
#include "text/text.h"
#include "text/text_encoding.h"

void TRecordScorer::Stop(std::string_view problem) {
  log_.Tell(Placed(problem));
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

namespace {

// The column a name gives, case and blanks at either end aside; -1 for none.
int NamedColumn(const std::vector<std::string>& names, std::string_view name) {
  for (std::size_t k = 0; k < names.size(); ++k)
    if (EqualIgnoringCase(Trimmed(names[k]), Trimmed(name))) return static_cast<int>(k);
  return -1;
}

}  // namespace

bool TRecordScorer::FindVisitColumns(const std::vector<std::string>& names, bool record, int& id, int& visit) {
  id = visit = -1;
  if (!report_.Visits) return true;
  const auto find = [&](std::string_view option, std::string_view name, int& column) {
    column = NamedColumn(names, name);
    if (column < 0) Stop(Tr("no column \"%s\" for %s: name a column of the header", {std::string(name), std::string(option)}));
    return column >= 0;
  };
  if (!find("--id", report_.Id, id)) return false;
  if (!report_.Visit.empty()) return find("--visit", report_.Visit, visit);
  if (record && EqualIgnoringCase(Trimmed(report_.Id), "code")) {
    visit = NamedColumn(names, "started");
    report_.Visits->UseVisitColumn();
  }
  return true;
}

void TRecordScorer::NotScored(std::int64_t number, const TMessage& problem) {
  Note(problem);
  if (report_.Study) report_.Study->AddLine(TLineKind::WrongWidth, number);
}

void TRecordScorer::NoteLine(std::int64_t number, std::string_view problem, TLineKind kind) {
  if (Telling()) log_.Tell(Placed(problem));
  if (report_.Study) report_.Study->AddLine(kind, number);
}

void TRecordScorer::End(std::int64_t linesRead) {
  log_.TellUntold(places_.Input, Tr(places_.Untold));
  if (report_.Study) report_.Study->SetLinesRead(linesRead);
}

// In the file's encoding, as the cells it quotes: a translation in
// Windows-1251 beside cells that are.
std::string TRecordScorer::CellText(const TMessage& problem) const {
  const char* pattern = Translated(problem.English, options_.ProblemsLanguage);
  const auto utf8 = [](const std::string& argument) { return IsUtf8(argument); };
  if (pattern != problem.English && places_.Cells == TCellText::FileEncoding &&
      !std::ranges::all_of(problem.Arguments, utf8))
    return Formatted(Utf8ToCp1251(pattern), problem.Arguments);
  return Formatted(pattern, problem.Arguments);
}

// In UTF-8, whatever the file's encoding: each cell quoted made readable.
std::string TRecordScorer::ToldText(const TMessage& problem) const {
  if (places_.Cells != TCellText::FileEncoding) return Text(problem, MessagesLanguage());
  TMessage readable{problem.English, {}};
  for (const std::string& argument : problem.Arguments) readable.Arguments.push_back(Readable(argument));
  return Text(readable, MessagesLanguage());
}

const std::string& TRecordScorer::Placed(std::string_view problem) {
  message_.assign(places_.Input);
  places_.Place(message_);
  message_ += ": ";
  message_ += problem;
  message_ += '\n';
  return message_;
}

bool TRecordScorer::AddToStudy(std::int64_t number, const TRecordFigures& figures, std::uint8_t& place) {
  const std::string group = places_.Cells == TCellText::FileEncoding ? Readable(group_) : group_;
  if (!report_.Study->AddRespondent(number, group, record_, invalidItems_, figures)) {
    Stop(TooManyGroupsProblem(report_.By, group));
    return false;
  }
  if (report_.Visits && report_.Study->Grouped()) {
    const std::vector<TGroupStats>& groups = report_.Study->Groups();
    place = static_cast<std::uint8_t>(
        std::find_if(groups.begin(), groups.end(), [&](const TGroupStats& g) { return g.Name == group; }) - groups.begin());
  }
  return true;
}

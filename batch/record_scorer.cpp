/*
 * Holds the scorer's out-of-line steps: finding the header columns that the report and the visit
 * pairing need, wording and placing each problem, and handing each scored record to the study. A
 * problem's text takes two paths: CellText for the record's problems cell, and ToldText then
 * Placed for standard error. Placed reuses one buffer, so its result holds only until the next
 * call. FindReportColumns and FindVisitColumns run on the header before any record; a failure in
 * either goes through Stop, which sets the Unreadable status.
 */
#include "batch/record_scorer.h"

#include <algorithm>

#include "platform/messages.h"
#include "text/text.h"
#include "text/text_encoding.h"

void TRecordScorer::Stop(std::string_view problem) {
  // Written straight to log_, not through Telling(), so neither the bound nor TellProblems(false)
  // keeps it quiet, and Unreadable replaces a Reported status.
  log_.Tell(Placed(problem));
  status_ = Unreadable;
  stopped_ = true;
}

bool TRecordScorer::FindReportColumns(const std::vector<std::string>& names, std::vector<int>& placeOf) {
  // Every header column starts unkept; only those named by --by, --where or --describe get a
  // place.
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
  // Checked in this order, --by then --where then --describe; the first missing column stops the
  // run, and the message names its option.
  for (const std::string& by : columns.By)
    if (!find("--by", by)) return false;
  for (const TWhere& where : columns.Where)
    if (!find("--where", where.Column)) return false;
  for (const std::string& column : columns.Describe)
    if (!find("--describe", column)) return false;
  return true;
}

bool TRecordScorer::FindVisitColumns(const std::vector<std::string>& names, bool record, int& id, int& visit) {
  // Both start at -1, so the caller sees -1 for any column not looked for, including after the
  // early return without visits.
  id = visit = -1;
  if (!report_.Visits) return true;
  const auto find = [&](std::string_view option, std::string_view name, int& column) {
    column = GroupColumn(names, name);
    if (column < 0) Stop(NoColumnProblem(option, name));
    return column >= 0;
  };
  if (!find("--id", report_.Id, id)) return false;
  // With --visit its column must exist; without it, no visit column is required.
  if (!report_.Visit.empty()) return find("--visit", report_.Visit, visit);
  // Only a record's header whose --id is "code" (trimmed, any case) orders by "started"; a missing
  // "started" leaves -1 and does not stop the run.
  if (record && EqualIgnoringCase(Trimmed(report_.Id), "code")) {
    visit = GroupColumn(names, "started");
    report_.Visits->UseVisitColumn();
  }
  return true;
}

void TRecordScorer::NotScored(std::int64_t number, const TMessage& problem) {
  Note(problem);
  // Counted as WrongWidth whatever the problem says.
  if (report_.Study) report_.Study->AddLine(TLineKind::WrongWidth, number);
}

void TRecordScorer::NoteLine(std::int64_t number, std::string_view problem, TLineKind kind) {
  // The study counts the line even when problems are silenced or past the bound.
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
  // A translated pattern is a pointer other than problem.English. It is taken to Windows-1251 only
  // when the cells are in the file's encoding and some argument is not valid UTF-8. Example: a
  // Russian pattern quoting a Windows-1251 cell is converted, while one quoting only UTF-8 cells
  // is not.
  const char* pattern = Translated(problem.English, options_.ProblemsLanguage);
  const auto utf8 = [](const std::string& argument) { return IsUtf8(argument); };
  if (pattern != problem.English && places_.Cells == TCellText::FileEncoding &&
      !std::ranges::all_of(problem.Arguments, utf8))
    return Formatted(Utf8ToCp1251(pattern), problem.Arguments);
  return Formatted(pattern, problem.Arguments);
}

// In UTF-8, whatever the file's encoding: each cell quoted made readable.
std::string TRecordScorer::ToldText(const TMessage& problem) const {
  // ReadStat's cells are UTF-8 already, so the problem is worded as it is.
  if (places_.Cells != TCellText::FileEncoding) return Text(problem, MessagesLanguage());
  TMessage readable{problem.English, {}};
  for (const std::string& argument : problem.Arguments) readable.Arguments.push_back(Readable(argument));
  return Text(readable, MessagesLanguage());
}

const std::string& TRecordScorer::Placed(std::string_view problem) {
  // Example: input "in.csv", with Place appending ":12", gives "in.csv:12: problem\n".
  message_.assign(places_.Input);
  places_.Place(message_);
  message_ += ": ";
  message_ += problem;
  message_ += '\n';
  return message_;
}

bool TRecordScorer::AddToStudy(std::int64_t number, const TRecordFigures& figures, std::uint8_t& group) {
  // readable_ keeps cells_'s size, so after the first record the resize does not change it.
  const bool convert = places_.Cells == TCellText::FileEncoding && !cells_.empty();
  if (convert) {
    readable_.resize(cells_.size());
    for (std::size_t k = 0; k < cells_.size(); ++k) readable_[k] = Readable(cells_[k]);
  }
  if (!report_.Study->AddRespondent(number, convert ? readable_ : cells_, record_, invalidItems_, figures)) {
    // The study's refusal ends the run; Count then returns false, and the record is not written.
    Stop(report_.Study->Refusal());
    return false;
  }
  // A negative LastGroup leaves group at 0, which is what the visit pairing then receives.
  if (report_.Study->LastGroup() >= 0) group = static_cast<std::uint8_t>(report_.Study->LastGroup());
  return true;
}

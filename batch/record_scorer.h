#pragma once
// What sf36-score does with each record, whatever the kind of file: its
// problems, joined for its problems cell and told on standard error up to
// a bound; its figures; the study's counts, up to --by's last group; and
// the run's exit status. Each path feeds it the record's cells as it reads
// them and writes the record out its own way.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "batch/exit_status.h"
#include "change/visit_study.h"
#include "header/cell_code.h"
#include "header/item_column.h"
#include "header/problems.h"
#include "report/report_feed.h"
#include "report/study.h"
#include "scoring/record_figures.h"
#include "scoring/responses.h"
#include "scoring/score_options.h"

// The text of the cells: a CSV file's in the file's own encoding, made
// readable in messages and in the report; ReadStat's in UTF-8 already.
enum class TCellText { FileEncoding, Utf8 };

// What differs, as a user sees it, between the kinds of file's records.
struct TRecordPlaces {
  std::string_view Input;  // the input's name, which every message starts with
  TCellText Cells = TCellText::Utf8;
  // Appends, after the input's name, where the record being read is: a
  // CSV file's ":<line>", an SPSS or Stata file's ": case <n>".
  std::function<void(std::string& message)> Place;
  // Where the problems not told are found: "the problems column of its line",
  // marked for the catalogue.
  const char* Untold;
};

class TRecordScorer {
 public:
  TRecordScorer(TRecordPlaces places, std::FILE* err, const TScoreOptions& options, const TReportFeed& report)
      : places_(std::move(places)),
        log_(err, options.AllProblems),
        options_(options),
        report_(report),
        cells_(report.Columns.Named().size()) {}
  TRecordScorer(const TRecordScorer&) = delete;
  TRecordScorer& operator=(const TRecordScorer&) = delete;

  const TScoreOptions& Options() const { return options_; }
  // Where the item columns put the record's codes.
  TResponses& Record() { return record_; }
  int Status() const { return status_; }
  // Whether the run has stopped: nothing more is read.
  bool Stopped() const { return stopped_; }

  // The run stopped there, the problem told whatever the bound.
  void Stop(std::string_view problem);
  // The run stopped by a failed write, which the output tells.
  void StopWriting() {
    status_ = Unreadable;
    stopped_ = true;
  }
  // Whether the records' problems are told and make the exit status: an
  // SPSS or Stata file's cases are read once, silently, before they are written.
  void TellProblems(bool tell) { telling_ = tell; }

  // Per column of the header's names (in UTF-8), its place among the
  // cells the report keeps of a record, or -1; false where --by, --where
  // or --describe names a column the header lacks: the run stops there.
  bool FindReportColumns(const std::vector<std::string>& names, std::vector<int>& placeOf);
  // The record's cell in a column the report keeps, at its place.
  void SetReportCell(int place, std::string_view value) { cells_[static_cast<std::size_t>(place)].assign(value); }
  // --id's and --visit's columns among the header's names (in UTF-8), -1
  // without them; a record's header (`record`) orders `--id code` by its
  // started column. False where one is not there: the run stops there.
  bool FindVisitColumns(const std::vector<std::string>& names, bool record, int& id, int& visit);
  void SetId(std::string_view value) { id_.assign(value); }
  void SetVisit(std::string_view value) { visit_.assign(value); }
  // A date variable's value, read as a date already, and its text.
  void SetVisit(std::string_view text, const TVisitReading& reading) {
    visit_.assign(text);
    visitReading_ = reading;
  }

  // An item's cell that holds no answer code, by its column's name.
  void Invalid(std::string_view name, std::string_view value, const TItemColumn& column) {
    invalidItems_ |= std::uint64_t{1} << column.Item;
    Note(InvalidCellProblem(name, value, column.LastCode));
  }
  // A problem of the record's: in its problems cell in the column's
  // language, and told in the run's.
  void Note(const TMessage& problem) {
    problems_.Add(CellText(problem));
    if (Telling()) log_.Tell(Placed(ToldText(problem)));
  }
  // A record whose columns cannot be trusted: noted, not scored, counted in
  // the report as one of the wrong width, at its line `number`.
  void NotScored(std::int64_t number, const TMessage& problem);
  // A line written out that holds no record: told, and counted in the report as `kind`.
  void NoteLine(std::int64_t number, std::string_view problem, TLineKind kind);

  // The record's cells read: what is wrong with it as a whole noted.
  void NoteRecordProblem() {
    if (const TMessage problem = RecordProblem(record_, options_)) [[unlikely]]
      Note(problem);
  }
  // That, and the record's figures.
  TRecordFigures Score() {
    NoteRecordProblem();
    return RecordFigures(record_, options_, report_.Study != nullptr);
  }
  // The scored record counted in the report, where there is one, at its
  // line or case `number`; false where its group would be one more than the
  // report shows: the run stops there, the record not written.
  bool Count(std::int64_t number, const TRecordFigures& figures) {
    std::uint8_t group = 0;
    if (report_.Study && !AddToStudy(number, figures, group)) return false;
    if (report_.Visits) report_.Visits->Add(number, id_, visit_, record_, group, visitReading_);
    return true;
  }
  const std::string& Problems() const { return problems_.Text(); }
  // Ready for the next record.
  void Clear() {
    problems_.Clear();
    invalidItems_ = 0;
    for (std::string& cell : cells_) cell.clear();
    id_.clear();
    visit_.clear();
    visitReading_.reset();
    record_ = {};
  }

  // After the last record: how many problems were not told, and for the
  // report how many lines or cases were read.
  void End(std::int64_t linesRead);

 private:
  // Whether a problem is told, where the bound allows; each makes the status.
  bool Telling() {
    if (!telling_) return false;
    status_ = Reported;
    return log_.Counts();
  }
  std::string CellText(const TMessage& problem) const;
  std::string ToldText(const TMessage& problem) const;
  const std::string& Placed(std::string_view problem);
  // `group`: the record's place among the study's groups.
  bool AddToStudy(std::int64_t number, const TRecordFigures& figures, std::uint8_t& group);

  TRecordPlaces places_;
  TProblemLog log_;
  TScoreOptions options_;
  TReportFeed report_;
  int status_ = Clean;
  bool stopped_ = false;
  bool telling_ = true;
  // The record being read.
  TResponses record_{};
  TRecordProblems problems_;
  std::uint64_t invalidItems_ = 0;  // bit n for item n
  TReportCells cells_, readable_;   // in the columns the report keeps; made UTF-8
  std::string id_, visit_;
  std::optional<TVisitReading> visitReading_;
  // Reused for every message: a file can hold problems by the hundred thousand.
  std::string message_;
};

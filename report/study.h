#pragma once
// What the report says of a study, gathered record by record as the scorer
// goes: counts and running sums, not copies, so that the report's memory
// stays the same for any number of respondents.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report/described_column.h"
#include "report/report_columns.h"
#include "report/value_counts.h"
#include "scoring/cronbach_alpha.h"
#include "scoring/measures.h"
#include "scoring/record_figures.h"
#include "scoring/responses.h"
#include "scoring/score_options.h"

// The kinds of line (or case) a report counts apart.
enum class TLineKind { InvalidCells, WrongWidth, Blank, NothingAnswered, Sf12Missing };
inline constexpr int LineKindCount = 5;
inline constexpr std::size_t FirstLinesShown = 5;

inline constexpr std::size_t MostGroups = 12;

// A figure of the report's: a scale, a summary, or RAND's health change.
struct TStudyMeasure {
  const TMeasure* Measure;
  int Figure;  // its place in the record's figures
};

struct TGroupStats {
  std::string Name;                // as its cells give it, in UTF-8, a pair's joined by " × "
  std::vector<std::string> Parts;  // the group's key: its cell in each --by column
  bool Unnamed = false;            // a cell of its key empty
  std::int64_t Respondents = 0;
  std::vector<TValueCounts> Measures;
  std::vector<TMoments> TScores;  // the standard scales' T-scores
  std::vector<TAlpha> Alphas;     // per scale of two or more items
  std::array<std::array<std::int64_t, 7>, 37> Codes{};  // by item 1..36 and code; code 0: missing or invalid
  std::array<std::int64_t, 37> Invalid{};
  std::vector<TDescribedCells> Described;  // by --describe's columns
};

struct TLineCount {
  std::int64_t Count = 0;
  std::vector<std::int64_t> First;
};

class TStudy {
 public:
  TStudy(const TScoreOptions& options, const TReportColumns& columns, bool cases);

  // A respondent's record as scored, which of its items had invalid cells
  // (bit n for item n), its figures as printed and its cells in the
  // columns the report names; left out unless --where chooses it. False
  // where the report cannot show it (a group or a described value too
  // many): Refusal() says why.
  bool AddRespondent(std::int64_t line, const TReportCells& cells, const TResponses& record,
                     std::uint64_t invalidItems, const TRecordFigures& figures);
  const std::string& Refusal() const { return refusal_; }
  // A line that holds no respondent: a blank one, or one of the wrong width.
  void AddLine(TLineKind kind, std::int64_t line);
  void SetLinesRead(std::int64_t lines) { linesRead_ = lines; }

  const TScoreOptions& Options() const { return options_; }
  bool Grouped() const { return !columns_.By.empty(); }
  const TReportColumns& Columns() const { return columns_; }
  // --describe's columns, as their values turned out.
  const std::vector<TDescribedColumn>& Described() const { return described_; }
  // Respondents --where left out.
  std::int64_t LeftOut() const { return leftOut_; }
  // The place in Groups() of the respondent added last; -1 where --where left it out.
  int LastGroup() const { return lastGroup_; }
  bool Cases() const { return cases_; }
  const std::vector<TStudyMeasure>& Measures() const { return measures_; }
  // The measures that are scales, the first of Measures().
  int Scales() const { return scales_; }
  const std::vector<TGroupStats>& Groups() const { return groups_; }
  const std::array<TLineCount, LineKindCount>& Lines() const { return lines_; }
  std::int64_t LinesRead() const { return linesRead_; }
  std::int64_t Respondents() const;
  std::int64_t Scored() const { return scored_; }
  // Lines (or cases) with any problem, each once.
  std::int64_t Reported() const { return reported_; }

 private:
  // None where it would be one group more than the report shows.
  TGroupStats* GroupOf(const TReportCells& cells);
  bool IsChosen(const TReportCells& cells) const;
  void Count(TLineKind kind, std::int64_t line);

  TScoreOptions options_;
  TReportColumns columns_;
  bool cases_;
  std::vector<std::size_t> byPlaces_, wherePlaces_, describedPlaces_;  // in the record's cells
  std::vector<TDescribedColumn> described_;
  std::int64_t leftOut_ = 0;
  int lastGroup_ = -1;
  std::string refusal_;
  std::vector<TStudyMeasure> measures_;
  int scales_ = 0;
  std::vector<TGroupStats> groups_;
  std::array<TLineCount, LineKindCount> lines_;
  std::int64_t linesRead_ = 0, scored_ = 0, reported_ = 0;
};

std::string TooManyGroupsProblem(const std::vector<std::string>& by, std::string_view group);

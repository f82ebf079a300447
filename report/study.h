#pragma once
// What the report says of a study, gathered record by record as the scorer
// goes: counts and running sums, not copies, so that the report's memory
// stays the same for any number of respondents.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
  std::string Name;  // as its cells give it, in UTF-8; the group's key
  bool Unnamed = false;
  std::int64_t Respondents = 0;
  std::vector<TValueCounts> Measures;
  std::vector<TMoments> TScores;  // the standard scales' T-scores
  std::vector<TAlpha> Alphas;     // per scale of two or more items
  std::array<std::array<std::int64_t, 7>, 37> Codes{};  // by item 1..36 and code; code 0: missing or invalid
  std::array<std::int64_t, 37> Invalid{};
};

struct TLineCount {
  std::int64_t Count = 0;
  std::vector<std::int64_t> First;
};

class TStudy {
 public:
  TStudy(const TScoreOptions& options, bool grouped, bool cases);

  // A respondent's record as scored, which of its items had invalid cells
  // (bit n for item n), its figures as printed and its group's cell (raw
  // bytes). False where the group would be one more than the report shows.
  bool AddRespondent(std::int64_t line, std::string_view group, const TResponses& record, std::uint64_t invalidItems,
                     const TRecordFigures& figures);
  // A line that holds no respondent: a blank one, or one of the wrong width.
  void AddLine(TLineKind kind, std::int64_t line);
  void SetLinesRead(std::int64_t lines) { linesRead_ = lines; }

  const TScoreOptions& Options() const { return options_; }
  bool Grouped() const { return grouped_; }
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
  TGroupStats* GroupOf(std::string_view group);
  void Count(TLineKind kind, std::int64_t line);

  TScoreOptions options_;
  bool grouped_, cases_;
  std::vector<TStudyMeasure> measures_;
  int scales_ = 0;
  std::vector<TGroupStats> groups_;
  std::array<TLineCount, LineKindCount> lines_;
  std::int64_t linesRead_ = 0, scored_ = 0, reported_ = 0;
};

// The column --by names among the header's names (in UTF-8, blanks at
// either end aside); -1 where none is.
int GroupColumn(const std::vector<std::string>& names, std::string_view by);
std::string NoGroupColumnProblem(std::string_view by);
std::string TooManyGroupsProblem(std::string_view by, std::string_view group);

#pragma once
// A study's interviews paired by respondent: each interview kept as a
// compact row (its answers, its respondent's index, its visit's reading
// and text), so that a million interviews take well under 200 bytes each
// beyond the plain scoring; once all are read, each respondent's visits in
// order, the baseline first, and the pairs of baseline and follow-up.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "change/change_value.h"
#include "change/chunked.h"
#include "change/id_index.h"
#include "change/packed_answers.h"
#include "change/visit_reading.h"
#include "scoring/measures.h"
#include "scoring/record_figures.h"
#include "scoring/responses.h"
#include "scoring/score_options.h"
#include "text/message.h"

// How a respondent's interviews are put in order.
enum class TVisitOrdering { File, Dates, Numbers, Labels };

// 48 bytes: the fields in an order that leaves no padding.
struct TInterview {
  double Key;              // the reading's: an instant or a number
  std::int64_t Line;       // its line, or case, in the input
  TPackedAnswers Answers;
  std::uint8_t Group;      // --by's group, in the report's order
  std::uint8_t Reading;    // ReadsAsDate | ReadsAsNumber, or neither
  std::uint32_t Respondent;
  std::int32_t Day;        // of a date visit
  // Its visit cell's text, numbered among the study's texts: a study has
  // few distinct visit values, each kept once.
  std::uint32_t Visit;
};
static_assert(sizeof(TInterview) == 48);
inline constexpr std::uint8_t ReadsAsDate = 1, ReadsAsNumber = 2;

// A follow-up interview with its respondent's baseline; in the order of the
// changes file: respondents by their first row, each one's follow-ups by visit.
struct TVisitPair {
  std::uint32_t Respondent, Baseline, FollowUp;
  std::uint32_t Group;  // its follow-up group
};

// Follow-ups of one visit value (numbers, labels) or of one rank (dates, file order).
struct TFollowUpGroup {
  std::string Name;  // the visit value as first written, or the rank ("2" for every second interview)
  int Rank = 0;      // for dates and the file's order; 0 otherwise
  std::vector<std::uint32_t> Pairs;  // places in Pairs()
};

// A measure whose change is given, and the thresholds it is judged by.
enum class TNoReliability { None, Summary, OneItem, AlphaOutside, NoSpread };

struct TChangeMeasure {
  const TMeasure* Measure = nullptr;
  int Figure = 0;  // its place in the record's figures
  // Every respondent's baseline score.
  std::int64_t Baselines = 0;
  double BaselineMean = 0;
  std::optional<double> BaselineSd;  // n - 1
  // The minimal important change: half BaselineSd, or as given.
  std::optional<double> Mcid;
  bool McidGiven = false;
  // r of the reliable change index: Cronbach's alpha at baseline, or as given.
  std::optional<double> Alpha;
  std::optional<double> Reliability;
  bool ReliabilityGiven = false;
  TNoReliability NoReliability = TNoReliability::None;
  // √2 · SD₀ · √(1 − r), where both are had.
  std::optional<double> RciDenominator;
};

// 1 improved, 0 within, -1 worsened: by the minimal important change (a
// change at least the threshold either way), or by the reliable change
// index (|RCI| >= 1.96); none where the measure has no such threshold.
std::optional<int> ByMcid(const TChangeMeasure& measure, double change);
std::optional<int> ByReliableChange(const TChangeMeasure& measure, double change);

// What the command line sets of the thresholds: per measure name, or all.
struct TThresholdOptions {
  std::optional<double> McidAll;
  std::vector<std::pair<std::string, double>> Mcid, Reliability;
};

class TVisitStudy {
 public:
  TVisitStudy(const TScoreOptions& options, bool visitGiven, std::vector<std::string> visitOrder,
              TThresholdOptions thresholds);

  // An interview: its id and visit cells as they are, or a reading of the
  // visit already made (a date variable's); an empty id is counted, not kept.
  void Add(std::int64_t line, std::string_view id, std::string_view visit, const TResponses& answers,
           std::uint8_t group = 0, const std::optional<TVisitReading>& read = std::nullopt);

  // The visits ordered by a column the command line did not name: a record's started.
  void UseVisitColumn() { visitGiven_ = true; }

  // Once all are read: the ordering settled, the visits ordered and paired,
  // the thresholds worked out; the reason the run cannot go on, or empty.
  // `readable` makes a cell's bytes UTF-8 for a message.
  std::string Finish(const std::function<std::string(std::string_view)>& readable);

  const TScoreOptions& Options() const { return options_; }
  TVisitOrdering Ordering() const { return ordering_; }
  // Dates and other text among the visit values: ordered as labels.
  bool MixedDates() const { return mixedDates_; }
  std::int64_t WithoutId() const { return withoutId_; }
  std::int64_t WithoutVisit() const { return withoutVisit_; }
  // Two interviews of one respondent at one visit value: the earlier left out.
  std::int64_t SameVisit() const { return sameVisit_; }
  const std::vector<std::int64_t>& SameVisitLines() const { return sameVisitLines_; }

  std::size_t Respondents() const { return ids_.size(); }
  std::string_view Id(std::uint32_t respondent) const { return ids_.Id(respondent); }
  // The respondent's interviews in visit order, the baseline first.
  std::span<const std::uint32_t> Visits(std::uint32_t respondent) const {
    return {order_.data() + starts_[respondent], order_.data() + starts_[respondent + 1]};
  }
  const TInterview& Interview(std::uint32_t interview) const { return interviews_[interview]; }
  TResponses Answers(std::uint32_t interview) const { return Unpacked(interviews_[interview].Answers); }
  std::string_view VisitText(std::uint32_t interview) const;
  // Days from the first to the second, where the ordering is by dates.
  std::optional<std::int32_t> DaysBetween(std::uint32_t earlier, std::uint32_t later) const;

  const std::vector<TVisitPair>& Pairs() const { return pairs_; }
  const std::vector<TFollowUpGroup>& FollowUpGroups() const { return groups_; }
  const std::vector<TChangeMeasure>& Measures() const { return measures_; }

  // The score of each of Measures() from an interview's figures, worked out
  // at 10 decimals and for a report.
  std::vector<std::optional<TChangeValue>> Scores(const TRecordFigures& figures) const;
  TRecordFigures Figures(std::uint32_t interview) const;
  // Each pair in order with the scores of its baseline and follow-up, each
  // respondent's baseline worked out once for all its follow-ups.
  using TScoresOf = std::vector<std::optional<TChangeValue>>;
  void ForEachPair(const std::function<void(const TVisitPair&, const TScoresOf& baseline, const TScoresOf& followUp)>&
                       each) const;

 private:
  std::string SettleOrdering(const std::function<std::string(std::string_view)>& readable);
  void OrderVisits();
  void Pair();
  void WorkOutThresholds();
  // `recoded`: with the items as they entered each scale, for alpha.
  TRecordFigures Figures(std::uint32_t interview, bool recoded) const;
  void ScoresInto(const TRecordFigures& figures, std::vector<std::optional<TChangeValue>>& scores) const;
  // A label's place in --visit-order, or -1.
  int LabelRank(std::string_view label, const std::function<std::string(std::string_view)>& readable) const;

  TScoreOptions options_;
  bool visitGiven_;
  std::vector<std::string> visitOrder_;
  TThresholdOptions thresholds_;
  TVisitOrdering ordering_ = TVisitOrdering::File;
  bool mixedDates_ = false;
  std::uint8_t readsAll_ = ReadsAsDate | ReadsAsNumber;  // what every non-empty visit cell reads as
  std::int64_t withoutId_ = 0, withoutVisit_ = 0, sameVisit_ = 0;
  std::vector<std::int64_t> sameVisitLines_;

  TIdIndex ids_;
  TChunked<TInterview> interviews_;
  TIdIndex visitTexts_;
  std::vector<std::uint32_t> order_, starts_;
  std::vector<TVisitPair> pairs_;
  std::vector<TFollowUpGroup> groups_;
  std::vector<TChangeMeasure> measures_;
};

inline constexpr std::size_t SameVisitLinesKept = 5;

// The measures whose change a run under the options gives: the scales (not
// RAND's health change, no scale of RAND's) and the summaries.
std::vector<TChangeMeasure> ChangeMeasures(const TScoreOptions& options);

// What is wrong with --mcid's or --reliability's measure names and values
// for the run; empty where nothing is.
TMessage ThresholdProblem(const TThresholdOptions& thresholds, const TScoreOptions& options);

/*
 * Collects interviews as compact rows, and once Finish runs it settles how visits are ordered,
 * groups each respondent's interviews, and sorts them by visit key, dropping duplicate visits. It
 * then pairs each follow-up with the respondent's first interview and works out each measure's
 * minimal important change and reliable change threshold from those baselines. Add must see every
 * interview before Finish, and Finish's steps must run in its order, since each reads what the one
 * before wrote. ByMcid and ByReliableChange then judge a change against those thresholds, and
 * ForEachPair gives callers the scores of each pair.
 */
#include "change/visit_study.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/messages.h"
#include "scoring/cronbach_alpha.h"
#include "scoring/rand36_scales.h"
#include "scoring/rounding.h"
#include "text/text.h"

namespace {

// The value of the first entry whose name matches case-insensitively, as a pointer into `given`,
// or null where none does; the pointer holds only while `given` is unchanged.
const double* Given(const std::vector<std::pair<std::string, double>>& given, std::string_view name) {
  for (const auto& [measure, value] : given)
    if (EqualIgnoringCase(measure, name)) return &value;
  return nullptr;
}

// The separator is appended only once `names` holds something, so measures A and B give "A, B".
std::string MeasureNames(const std::vector<TChangeMeasure>& measures) {
  std::string names;
  for (const TChangeMeasure& m : measures) (names.empty() ? names : names += ", ") += m.Measure->Name;
  return names;
}

}  // namespace

std::optional<int> ByMcid(const TChangeMeasure& measure, double change) {
  if (!measure.Mcid) return std::nullopt;
  return change >= *measure.Mcid ? 1 : change <= -*measure.Mcid ? -1 : 0;
}

// The change is divided by the RCI denominator and compared with ±1.96; with an SD of 10 and a
// reliability of 0.84 the denominator is about 5.66, so a change of 12 gives about 2.12 and so 1.
std::optional<int> ByReliableChange(const TChangeMeasure& measure, double change) {
  if (!measure.RciDenominator) return std::nullopt;
  const double index = change / *measure.RciDenominator;
  return index >= 1.96 ? 1 : index <= -1.96 ? -1 : 0;
}

// Figure is the measure's index among FigureMeasures, kept so that ScoresInto can find its scaled
// figure in a record.
std::vector<TChangeMeasure> ChangeMeasures(const TScoreOptions& options) {
  std::vector<TChangeMeasure> measures;
  const TFigureMeasures& figures = FigureMeasures(options);
  for (int figure = 0; figure < figures.Count; ++figure) {
    const TMeasure& measure = *figures.Of[static_cast<std::size_t>(figure)];
    if (measure.ReportAs == TReportAs::None ||
        (measure.Figure == TFigure::RandScale && measure.Scale == RandHealthChange))
      continue;
    TChangeMeasure& added = measures.emplace_back();
    added.Measure = &measure;
    added.Figure = figure;
  }
  return measures;
}

// Checks the --mcid names first, then the --reliability names, against the measures
// case-insensitively; the first unknown name ends the check with a message listing every measure
// the run gives.
TMessage ThresholdProblem(const TThresholdOptions& thresholds, const TScoreOptions& options) {
  const std::vector<TChangeMeasure> measures = ChangeMeasures(options);
  for (const auto& [option, given] : {std::pair{"--mcid", &thresholds.Mcid}, {"--reliability", &thresholds.Reliability}})
    for (const auto& named : *given)
      if (std::none_of(measures.begin(), measures.end(),
                       [&](const TChangeMeasure& m) { return EqualIgnoringCase(m.Measure->Name, named.first); }))
        return Message("%s names %s, a measure this run does not give: it gives %s",
                       {option, named.first, MeasureNames(measures)});
  return {};
}

TVisitStudy::TVisitStudy(const TScoreOptions& options, bool visitGiven, std::vector<std::string> visitOrder,
                         TThresholdOptions thresholds)
    : options_(options),
      visitGiven_(visitGiven),
      visitOrder_(std::move(visitOrder)),
      thresholds_(std::move(thresholds)),
      measures_(ChangeMeasures(options)) {}

// Rows without an id, or without a visit where one is expected and no reading was passed, are only
// counted. readsAll_ keeps a bit only while every kept visit reads that way, so one visit that is
// not a date clears ReadsAsDate for good. Each distinct visit text is stored once and referred to
// by number.
void TVisitStudy::Add(std::int64_t line, std::string_view id, std::string_view visit, const TResponses& answers,
                      std::uint8_t group, const std::optional<TVisitReading>& read) {
  id = Trimmed(id);
  if (id.empty()) {
    ++withoutId_;
    return;
  }
  visit = Trimmed(visit);
  if (visitGiven_ && visit.empty() && !read) {
    ++withoutVisit_;
    return;
  }
  const std::uint32_t respondent = ids_.Add(id);
  const TVisitReading reading = read ? *read : ReadVisit(visit);
  const std::uint8_t reads = (reading.Date ? ReadsAsDate : 0) | (reading.Number ? ReadsAsNumber : 0);
  if (visitGiven_) readsAll_ &= reads;
  interviews_.push_back(
      {reading.Key, line, Packed(answers), group, reads, respondent, reading.Day, visitTexts_.Add(visit)});
}

std::string_view TVisitStudy::VisitText(std::uint32_t interview) const {
  return visitTexts_.Id(interviews_[interview].Visit);
}

// Gives a result only when visits are ordered by dates: later's day minus earlier's, which is
// negative if the two are passed the other way round.
std::optional<std::int32_t> TVisitStudy::DaysBetween(std::uint32_t earlier, std::uint32_t later) const {
  if (ordering_ != TVisitOrdering::Dates) return std::nullopt;
  return interviews_[later].Day - interviews_[earlier].Day;
}

// Compares trimmed texts after `readable`, so spacing in --visit-order or in the cells does not
// matter; a name listed twice takes its first place.
int TVisitStudy::LabelRank(std::string_view label,
                           const std::function<std::string(std::string_view)>& readable) const {
  const std::string text = readable(label);
  for (std::size_t k = 0; k < visitOrder_.size(); ++k)
    if (Trimmed(visitOrder_[k]) == Trimmed(text)) return static_cast<int>(k);
  return -1;
}

// Dates win over numbers when every visit reads as both, and anything else falls to labels, whose
// Key becomes their rank in --visit-order. Without a visit column the file's order stays. A
// message comes back when the labels cannot be ordered.
std::string TVisitStudy::SettleOrdering(const std::function<std::string(std::string_view)>& readable) {
  if (!visitGiven_) return "";
  if (readsAll_ & ReadsAsDate) {
    ordering_ = TVisitOrdering::Dates;
    return "";
  }
  if (readsAll_ & ReadsAsNumber) {
    ordering_ = TVisitOrdering::Numbers;
    return "";
  }
  ordering_ = TVisitOrdering::Labels;
  // The labels, each once, in the order they first come.
  std::vector<std::string> seen, missing;
  for (std::uint32_t k = 0; k < interviews_.size(); ++k) {
    TInterview& interview = interviews_[k];
    // Reaching this point means not every visit read as a date, so this is set when only some do.
    mixedDates_ = mixedDates_ || (interview.Reading & ReadsAsDate);
    const std::string label = readable(VisitText(k));
    if (std::find(seen.begin(), seen.end(), label) == seen.end()) {
      seen.push_back(label);
      if (!visitOrder_.empty() && LabelRank(VisitText(k), readable) < 0) missing.push_back(label);
    }
    interview.Key = LabelRank(VisitText(k), readable);
  }
  const auto list = [](const std::vector<std::string>& labels) {
    std::string text;
    // At most 20 labels are quoted; with 23, the text ends in " and 3 more".
    for (std::size_t k = 0; k < labels.size() && k < 20; ++k) (k ? text += ", \"" : text += "\"") += labels[k] + "\"";
    if (labels.size() > 20) text += Tr(" and %s more", {std::to_string(labels.size() - 20)});
    return text;
  };
  if (visitOrder_.empty())
    return Tr("the visit values are labels, which say nothing of their order: name them all in order with "
              "--visit-order A,B,... (the values seen: %s)", {list(seen)});
  if (!missing.empty()) return Tr("--visit-order does not name the visit values %s", {list(missing)});
  return "";
}

// A counting sort groups the interviews by respondent: starts_[r + 1] first counts respondent r's
// rows, then prefix sums turn starts_[r] into its first place. For respondents 0, 1, 0, starts_
// becomes 0, 2, 3 and order_ becomes 0, 2, 1, each respondent's rows in file order.
void TVisitStudy::OrderVisits() {
  const std::size_t respondents = ids_.size();
  starts_.assign(respondents + 1, 0);
  for (std::size_t k = 0; k < interviews_.size(); ++k) ++starts_[interviews_[k].Respondent + 1];
  for (std::size_t r = 0; r < respondents; ++r) starts_[r + 1] += starts_[r];
  order_.resize(interviews_.size());
  std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
  for (std::uint32_t k = 0; k < interviews_.size(); ++k) order_[next[interviews_[k].Respondent]++] = k;
  next.clear();
  next.shrink_to_fit();
  // File ordering keeps that order and every row, duplicates included.
  if (ordering_ == TVisitOrdering::File) return;
  // Each respondent's in visit order, the file's among equals; of two at
  // one visit value the later in the file is kept.
  std::uint32_t kept = 0;
  for (std::size_t r = 0; r < respondents; ++r) {
    const auto first = order_.begin() + starts_[r], last = order_.begin() + starts_[r + 1];
    const auto earlier = [&](std::uint32_t a, std::uint32_t b) { return interviews_[a].Key < interviews_[b].Key; };
    // A handful each, most often: sorted in place, stable, without the
    // buffer stable_sort takes on every call.
    if (last - first > 32)
      std::stable_sort(first, last, earlier);
    else
      for (auto at = first; at != last; ++at)
        for (auto to = at; to != first && earlier(*to, *(to - 1)); --to) std::iter_swap(to, to - 1);
    // order_ is compacted in place: kept never passes the start of the respondent being read, and
    // starts_[r + 1] is still unchanged when the loop reads it.
    starts_[r] = kept;
    for (auto at = first; at != last; ++at) {
      // An interview followed by one with an equal Key is skipped, so after the stable sort the
      // last of a run, the latest in the file, is kept. Only the first SameVisitLinesKept skipped
      // lines are recorded.
      if (at + 1 != last && interviews_[*(at + 1)].Key == interviews_[*at].Key) {
        ++sameVisit_;
        if (sameVisitLines_.size() < SameVisitLinesKept) sameVisitLines_.push_back(interviews_[*at].Line);
        continue;
      }
      order_[kept++] = *at;
    }
  }
  starts_[respondents] = kept;
  order_.resize(kept);
  std::sort(sameVisitLines_.begin(), sameVisitLines_.end());
}

// Follow-ups are grouped by visit value for numbers and labels, and by place (2 for the second
// interview) for dates and file order. Groups get ids as they are first met, then place renumbers
// them by ascending key, so groups_ follows visit order while the pairs keep respondent order.
void TVisitStudy::Pair() {
  const bool byValue = ordering_ == TVisitOrdering::Numbers || ordering_ == TVisitOrdering::Labels;
  std::map<double, std::uint32_t> groupOf;  // by visit value, or by rank
  std::vector<std::pair<double, std::string>> keys;
  std::size_t followUps = 0;
  // One pair for each interview after a respondent's first, counted so the vector is reserved
  // once.
  for (std::uint32_t r = 0; r < ids_.size(); ++r) followUps += Visits(r).empty() ? 0 : Visits(r).size() - 1;
  pairs_.reserve(followUps);
  for (std::uint32_t r = 0; r < ids_.size(); ++r) {
    const std::span<const std::uint32_t> visits = Visits(r);
    for (std::size_t k = 1; k < visits.size(); ++k) {
      const double key = byValue ? interviews_[visits[k]].Key : static_cast<double>(k + 1);
      auto [at, added] = groupOf.try_emplace(key, static_cast<std::uint32_t>(keys.size()));
      if (added) keys.emplace_back(key, byValue ? std::string(VisitText(visits[k])) : std::to_string(k + 1));
      pairs_.push_back({r, visits[0], visits[k], at->second});
    }
  }
  // The groups in visit order.
  std::vector<std::uint32_t> place(keys.size());
  for (const auto& [key, group] : groupOf) {
    place[group] = static_cast<std::uint32_t>(groups_.size());
    // A group's name is the visit text of its first pair in respondent order; Rank holds the place
    // only where grouping is by place.
    groups_.push_back({keys[group].second, byValue ? 0 : static_cast<int>(key), {}});
  }
  for (std::uint32_t p = 0; p < pairs_.size(); ++p) {
    pairs_[p].Group = place[pairs_[p].Group];
    groups_[pairs_[p].Group].Pairs.push_back(p);
  }
}

// Scores are worked out at MaxDecimals rather than at the run's rounding, so changes and
// thresholds come from unrounded values.
TRecordFigures TVisitStudy::Figures(std::uint32_t interview, bool recoded) const {
  TScoreOptions exact = options_;
  exact.Decimals = MaxDecimals;
  return RecordFigures(Answers(interview), exact, recoded);
}

TRecordFigures TVisitStudy::Figures(std::uint32_t interview) const { return Figures(interview, true); }

// Scale measures read the exact value by scale index, and other measures read the scaled figure at
// their figure index; a measure with no value stays empty.
void TVisitStudy::ScoresInto(const TRecordFigures& figures, TScoresOf& scores) const {
  scores.assign(measures_.size(), std::nullopt);
  for (std::size_t k = 0; k < measures_.size(); ++k) {
    const TMeasure& measure = *measures_[k].Measure;
    if (measure.ReportAs == TReportAs::Scale) {
      if (const auto& exact = figures.Exact[static_cast<std::size_t>(measure.Scale)]) scores[k] = ExactChangeValue(*exact);
    } else if (const auto& scaled = figures.Scaled[static_cast<std::size_t>(measures_[k].Figure)]) {
      scores[k] = SummaryChangeValue(*scaled);
    }
  }
}

std::vector<std::optional<TChangeValue>> TVisitStudy::Scores(const TRecordFigures& figures) const {
  TScoresOf scores;
  ScoresInto(figures, scores);
  return scores;
}

void TVisitStudy::ForEachPair(
    const std::function<void(const TVisitPair&, const TScoresOf& baseline, const TScoresOf& followUp)>& each) const {
  // Each respondent's baseline worked out once for all its follow-ups, into
  // the same two lists all along.
  TScoresOf baseline, followUp;
  // Pairs are stored respondent by respondent, so each respondent's pairs are adjacent and share
  // one baseline, whose scores are recomputed only when the baseline changes.
  for (std::size_t k = 0; k < pairs_.size(); ++k) {
    const TVisitPair& pair = pairs_[k];
    if (k == 0 || pair.Baseline != pairs_[k - 1].Baseline) ScoresInto(Figures(pair.Baseline, false), baseline);
    ScoresInto(Figures(pair.FollowUp, false), followUp);
    each(pair, baseline, followUp);
  }
}

// The baseline is each respondent's first visit after ordering. Mean and squared deviations are
// updated one score at a time: with baselines of 40 and 60 the mean goes 40 then 50 and the
// squares 0 then 200, giving an SD of √200 ≈ 14.1.
void TVisitStudy::WorkOutThresholds() {
  // Every respondent's baseline: its scores' mean and spread (Welford's), and the items' alpha.
  std::vector<double> mean(measures_.size()), squares(measures_.size());
  std::vector<TAlpha> alphas = ScaleAlphas(options_.Method);
  for (std::uint32_t r = 0; r < ids_.size(); ++r) {
    if (Visits(r).empty()) continue;
    const TRecordFigures figures = Figures(Visits(r)[0]);
    AddToAlphas(alphas, options_.Method, Answers(Visits(r)[0]), figures.Recoded);
    const std::vector<std::optional<TChangeValue>> scores = Scores(figures);
    for (std::size_t k = 0; k < measures_.size(); ++k) {
      if (!scores[k]) continue;
      const double x = scores[k]->Value();
      const double n = static_cast<double>(++measures_[k].Baselines);
      const double d = x - mean[k];
      mean[k] += d / n;
      squares[k] += d * (x - mean[k]);
    }
  }
  for (std::size_t k = 0; k < measures_.size(); ++k) {
    TChangeMeasure& m = measures_[k];
    m.BaselineMean = mean[k];
    // The SD needs at least two baselines; with one it stays empty, and so do the half-SD MCID and
    // the RCI.
    if (m.Baselines > 1) m.BaselineSd = std::sqrt(squares[k] / static_cast<double>(m.Baselines - 1));
    const std::string_view name = m.Measure->Name;
    // MCID precedence: a value named for this measure, then the value for all measures, then half
    // the baseline SD when that SD is positive.
    if (const double* given = Given(thresholds_.Mcid, name)) {
      m.Mcid = *given;
      m.McidGiven = true;
    } else if (thresholds_.McidAll) {
      m.Mcid = thresholds_.McidAll;
      m.McidGiven = true;
    } else if (m.BaselineSd && *m.BaselineSd > 0) {
      m.Mcid = *m.BaselineSd / 2;
    }
    if (m.Measure->ReportAs == TReportAs::Scale) {
      // AlphaOf gives a negative index where the scale has no alpha, which is read below as a
      // one-item scale.
      const int alpha = AlphaOf(options_.Method, m.Measure->Scale);
      if (alpha >= 0) m.Alpha = alphas[static_cast<std::size_t>(alpha)].Value();
    }
    // Reliability precedence: a value named for the measure, then an alpha strictly between 0 and
    // 1; otherwise NoReliability records why there is none: a summary, a scale without alpha, or
    // an alpha outside that range.
    if (const double* given = Given(thresholds_.Reliability, name)) {
      m.Reliability = *given;
      m.ReliabilityGiven = true;
    } else if (m.Alpha && *m.Alpha > 0 && *m.Alpha < 1) {
      m.Reliability = m.Alpha;
    } else {
      m.NoReliability = m.Measure->ReportAs == TReportAs::Summary ? TNoReliability::Summary
                        : m.Measure->ReportAs == TReportAs::Scale && AlphaOf(options_.Method, m.Measure->Scale) < 0
                            ? TNoReliability::OneItem
                            : TNoReliability::AlphaOutside;
    }
    // The RCI denominator needs both a reliability and a positive baseline SD; a reliability
    // without spread is marked NoSpread.
    if (m.Reliability && m.BaselineSd && *m.BaselineSd > 0)
      m.RciDenominator = std::sqrt(2.0) * *m.BaselineSd * std::sqrt(1 - *m.Reliability);
    else if (m.Reliability)
      m.NoReliability = TNoReliability::NoSpread;
  }
}

// The order matters: SettleOrdering sets the label keys that OrderVisits sorts by, Pair reads the
// visits that ordering left, and the thresholds use each respondent's first visit. A problem from
// SettleOrdering stops the run before any of these.
std::string TVisitStudy::Finish(const std::function<std::string(std::string_view)>& readable) {
  if (std::string problem = SettleOrdering(readable); !problem.empty()) return problem;
  OrderVisits();
  Pair();
  WorkOutThresholds();
  return "";
}

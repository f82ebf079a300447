/*
 * Gathers the change between each respondent's baseline and follow-up interviews into running
 * sums, and later turns one measure's sums into the figures a table shows. FollowUpFigures walks
 * the visit study's pairs once. It scores a baseline only when the pair's baseline differs from
 * the last one. It adds each scored interview's profile values, and feeds both scores and their
 * difference through AddPair into that follow-up's all-respondents sums and its by-group sums.
 * PairedFigures reads one TPairedMeasure when a table is written.
 */
#include "report/follow_up_figures.h"

#include <algorithm>
#include <cmath>

#include "report/student_t.h"

TPairedFigures PairedFigures(const TPairedMeasure& measure) {
  TPairedFigures f;
  f.Pairs = measure.Change.Count();
  // With no pairs only Pairs is set, so every figure shows as missing.
  if (f.Pairs == 0) return f;
  f.BaselineMean = measure.Baseline.Mean();
  f.FollowUpMean = measure.FollowUp.Mean();
  f.MeanChange = measure.Change.Mean();
  f.BaselineSd = measure.Baseline.StandardDeviation();
  f.FollowUpSd = measure.FollowUp.StandardDeviation();
  f.ChangeSd = measure.Change.StandardDeviation();
  if (const auto ci = MeanInterval(f.Pairs, *f.MeanChange, f.ChangeSd)) {
    f.CiLow = ci->Low;
    f.CiHigh = ci->High;
  }
  // t is the mean change over its standard error, on n - 1 degrees of freedom. For example, 25
  // pairs with mean change 5 and SD 10 give t = 5 / (10 / 5) = 2.5 on 24, and Srm = 0.5. A zero SD
  // would divide by zero, so P and Srm stay empty.
  if (f.ChangeSd && *f.ChangeSd > 0) {
    const double t = *f.MeanChange / (*f.ChangeSd / std::sqrt(static_cast<double>(f.Pairs)));
    f.P = StudentTTwoSidedP(t, static_cast<double>(f.Pairs - 1));
    f.Srm = *f.MeanChange / *f.ChangeSd;
  }
  if (f.BaselineSd && *f.BaselineSd > 0) f.EffectSize = *f.MeanChange / *f.BaselineSd;
  return f;
}

// With Sf36 scoring the value is the interview's T-score of the measure's scale, taken whether or
// not the measure itself scored. Otherwise it is the measure's score, empty when it has none.
// values[k] follows measures[k], not the measure's place in Measures().
std::vector<std::optional<double>> ProfileValues(const TVisitStudy& visits, const std::vector<std::size_t>& measures,
                                                 const TRecordFigures& figures,
                                                 const TVisitStudy::TScoresOf& scores) {
  const bool norm = visits.Options().Method == TMethod::Sf36;
  std::vector<std::optional<double>> values(measures.size());
  for (std::size_t k = 0; k < measures.size(); ++k) {
    const std::size_t m = measures[k];
    if (norm) values[k] = figures.TScores[static_cast<std::size_t>(visits.Measures()[m].Measure->Scale)];
    else if (scores[m]) values[k] = scores[m]->Value();
  }
  return values;
}

namespace {

void AddPair(TPairedMeasure& to, const TChangeMeasure& measure, double baseline, double followUp, double change) {
  to.Baseline.Add(baseline);
  to.FollowUp.Add(followUp);
  to.Change.Add(change);
  // A judgement of -1, 0 or 1 counts at place 0, 1 or 2. With no judgement nothing is counted
  // here, though the scores still go into the moments.
  if (const auto sign = ByMcid(measure, change)) ++to.ByMcid[static_cast<std::size_t>(*sign + 1)];
  if (const auto sign = ByReliableChange(measure, change)) ++to.ByRci[static_cast<std::size_t>(*sign + 1)];
}

void AddProfile(TProfile& to, const std::vector<std::optional<double>>& values) {
  for (std::size_t k = 0; k < values.size(); ++k)
    if (values[k]) to[k].Add(*values[k]);
}

}  // namespace

TFollowUpFigures FollowUpFigures(const TVisitStudy& visits, std::size_t groups) {
  TFollowUpFigures f;
  const std::vector<TChangeMeasure>& measures = visits.Measures();
  for (std::size_t m = 0; m < measures.size(); ++m)
    if (measures[m].Measure->ReportAs == TReportAs::Scale) f.ProfileMeasures.push_back(m);
  const std::size_t followUps = visits.FollowUpGroups().size();
  f.All.assign(followUps, std::vector<TPairedMeasure>(measures.size()));
  f.ByGroup.assign(followUps, std::vector<std::vector<TPairedMeasure>>(groups, std::vector<TPairedMeasure>(measures.size())));
  f.Baselines.assign(f.ProfileMeasures.size(), TMoments(50));
  f.FollowUps.assign(followUps, f.Baselines);
  for (std::uint32_t r = 0; r < visits.Respondents(); ++r) {
    const std::size_t count = visits.Visits(r).size();
    // Grows so that index count exists: a respondent with three interviews makes the vector at
    // least four long and adds to place 3.
    if (f.ByInterviews.size() <= count) f.ByInterviews.resize(count + 1);
    ++f.ByInterviews[count];
  }
  // Each baseline's figures worked out once for all its follow-ups.
  std::optional<std::uint32_t> scored;
  TVisitStudy::TScoresOf baseline;
  std::vector<std::optional<double>> baselineProfile;
  for (const TVisitPair& pair : visits.Pairs()) {
    // Pairs sharing a baseline must come one after another. Otherwise that baseline is scored
    // again and added to Baselines once more.
    if (scored != pair.Baseline) {
      scored = pair.Baseline;
      const TRecordFigures figures = visits.Figures(pair.Baseline);
      baseline = visits.Scores(figures);
      baselineProfile = ProfileValues(visits, f.ProfileMeasures, figures, baseline);
      AddProfile(f.Baselines, baselineProfile);
    }
    const TRecordFigures figures = visits.Figures(pair.FollowUp);
    const TVisitStudy::TScoresOf followUp = visits.Scores(figures);
    AddProfile(f.FollowUps[pair.Group], ProfileValues(visits, f.ProfileMeasures, figures, followUp));
    // The --by group comes from the baseline interview, and any group past the last is counted in
    // the last.
    const std::size_t group = std::min<std::size_t>(visits.Interview(pair.Baseline).Group, groups - 1);
    for (std::size_t m = 0; m < measures.size(); ++m) {
      if (!baseline[m] || !followUp[m]) continue;
      const double b = baseline[m]->Value(), u = followUp[m]->Value();
      const double change = Difference(*followUp[m], *baseline[m]).Value();
      AddPair(f.All[pair.Group][m], measures[m], b, u, change);
      AddPair(f.ByGroup[pair.Group][group][m], measures[m], b, u, change);
    }
  }
  return f;
}

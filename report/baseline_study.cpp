#include "report/baseline_study.h"

TStudy BaselineStudy(const TStudy& all, const TVisitStudy& visits) {
  TReportColumns by;
  by.By = all.Columns().By;
  TStudy baselines(all.Options(), by, all.Cases());
  for (std::uint32_t r = 0; r < visits.Respondents(); ++r) {
    if (visits.Visits(r).empty()) continue;
    const std::uint32_t baseline = visits.Visits(r)[0];
    const TInterview& interview = visits.Interview(baseline);
    const TResponses answers = visits.Answers(baseline);
    // The group's values in --by's order, as its cells; the groups are the
    // full study's, so none is one too many.
    const TReportCells cells = all.Grouped() ? all.Groups()[interview.Group].Parts : TReportCells{};
    baselines.AddRespondent(interview.Line, cells, answers, 0, RecordFigures(answers, all.Options(), true));
  }
  return baselines;
}

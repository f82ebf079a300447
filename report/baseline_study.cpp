#include "report/baseline_study.h"

TStudy BaselineStudy(const TStudy& all, const TVisitStudy& visits) {
  TStudy baselines(all.Options(), all.Grouped(), all.Cases());
  for (std::uint32_t r = 0; r < visits.Respondents(); ++r) {
    if (visits.Visits(r).empty()) continue;
    const TInterview& interview = visits.Interview(visits.Visits(r)[0]);
    const std::string group = all.Grouped() ? all.Groups()[interview.Group].Name : std::string();
    // The groups are the full study's, so none is one too many.
    baselines.AddRespondent(interview.Line, group, interview.Answers, 0,
                            RecordFigures(interview.Answers, all.Options(), true));
  }
  return baselines;
}

#pragma once
// The report's charts, as inline SVG in figures with captions; each one's
// figures stand in a table too.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/follow_up_figures.h"
#include "report/report_words.h"
#include "report/study.h"

// The mean profile of the scales, one line per group, with 95 % intervals:
// T-scores against the norm's 50, or under RAND the scale scores; and the
// table of its figures.
std::string ProfileChart(const TStudy& study, TLanguage language);
// Each scale's minimum, quartiles, median and maximum, for group `group`.
std::string BoxChart(const TStudy& study, std::size_t group, const std::string& title, TLanguage language);
// The percentage of missing or invalid answers by item, in the form's order.
std::string MissingChart(const TStudy& study, std::size_t group, const std::string& title, TLanguage language);

// A group's name as the report shows it, escaped for HTML.
std::string GroupName(const TStudy& study, const TGroupStats& group, TLanguage language);

// A follow-up's mean change of each measure with its 95 % interval around
// zero, ± each measure's minimal important change marked.
std::string ChangeChart(const TVisitStudy& visits, const TFollowUpFigures& figures, std::size_t followUp,
                        const std::string& title, TLanguage language);

// Lines over the scales, one per visit: T-scores against the norm (a line
// at 50, or the band 40-60), or under RAND 0-100 scores.
struct TVisitLine {
  std::string Name;  // as HTML
  std::vector<std::optional<double>> Values;
};
enum class TNormMark { None, Line, Band };
std::string VisitLinesChart(const std::string& id, const std::string& caption, const std::vector<std::string_view>& scales,
                            const std::vector<TVisitLine>& lines, TNormMark norm, TLanguage language);

// The profile per visit of the paired respondents, and the table of its figures.
std::string VisitProfileChart(const TVisitStudy& visits, const TFollowUpFigures& figures,
                              const std::function<std::string(std::string_view)>& readable, TLanguage language);

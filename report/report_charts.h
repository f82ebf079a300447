#pragma once
// The report's charts, as inline SVG in figures with captions; each one's
// figures stand in a table too.
#include <cstddef>
#include <string>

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

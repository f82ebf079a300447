#pragma once
// The report's section on change between visits (with --id): how the
// interviews were ordered and counted, the thresholds, and per follow-up
// the paired figures of each measure, with their charts.
#include <functional>
#include <string>
#include <string_view>

#include "change/visit_study.h"
#include "report/follow_up_figures.h"
#include "report/report_words.h"
#include "report/study.h"

// A cell's bytes as UTF-8: a CSV file's are in its own encoding.
using TReadable = std::function<std::string(std::string_view)>;

std::string FollowUpSection(const TVisitStudy& visits, const TStudy& study, const TFollowUpFigures& figures,
                            const TReadable& readable, TLanguage language);

// A follow-up group's title: its visit value, or its interview's rank.
std::string FollowUpTitle(const TFollowUpGroup& group, const TReadable& readable, TLanguage language);

// The measure's thresholds in words: the MIC and r, each with where it comes from.
std::string McidText(const TChangeMeasure& measure, TLanguage language);
std::string ReliabilityText(const TChangeMeasure& measure, TLanguage language);

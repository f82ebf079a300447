#pragma once
// The groups side by side, as a paper's first table: per measure each
// group's and all respondents' figures, and the tests between the groups;
// then --describe's columns the same way.
#include <string>

#include "report/report_words.h"
#include "report/study.h"

std::string ComparisonTable(const TStudy& study, TLanguage language);

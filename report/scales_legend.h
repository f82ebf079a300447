#pragma once
// The legend of the scales' and summaries' abbreviations, with their full
// names in the report's language, that stands before the first table of them.
#include <string>

#include "report/report_words.h"
#include "report/study.h"

std::string ScalesLegend(const TStudy& study, TLanguage language);

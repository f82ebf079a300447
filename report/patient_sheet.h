#pragma once
// One respondent's sheet for the medical record (--patient): each visit's
// scores, the change since baseline and since the previous visit judged by
// the study's thresholds, and the profile per visit; one A4 page for up to
// eight visits, more on further pages that repeat the baseline.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "change/visit_study.h"
#include "report/follow_up_section.h"
#include "report/report_html.h"

inline constexpr std::size_t VisitsPerSheet = 8;

// The respondent whose id, made readable and trimmed, is `id`.
std::optional<std::uint32_t> FindRespondent(const TVisitStudy& visits, std::string_view id, const TReadable& readable);

std::string PatientSheet(const TVisitStudy& visits, std::uint32_t respondent, const TReportHeading& heading,
                         const TReadable& readable, TLanguage language);

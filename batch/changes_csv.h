#pragma once
// --changes as CSV: one row per follow-up interview, its respondent's id,
// the two visits and the days between, then each measure's baseline,
// follow-up, change and the two judgements of it.
#include <string_view>

#include "batch/output_stream.h"
#include "change/visit_study.h"
#include "csv/dialect.h"

// In the dialect and decimal mark given, to --decimals places; a failed write `out` tells.
void WriteChangesCsv(const TVisitStudy& visits, const TDialect& dialect, TOutputStream& out);

// The columns after the id, the visits and the days, for each measure.
inline constexpr std::string_view ChangeColumnSuffixes[] = {"_baseline", "_followup", "_change", "_mcid", "_reliable"};

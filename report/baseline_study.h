#pragma once
// With --id, the per-scale tables count each respondent once: the study
// of each respondent's baseline interview alone.
#include "change/visit_study.h"
#include "report/study.h"

TStudy BaselineStudy(const TStudy& all, const TVisitStudy& visits);

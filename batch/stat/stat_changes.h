#pragma once
// --changes for SPSS or Stata input: a file of the same kind, one case per
// follow-up interview, each variable labelled, the judgements' values too.
#include <string>

#include "batch/input_kind.h"
#include "batch/output_stream.h"
#include "change/visit_study.h"

// What stopped the writing, or empty; a failed write `out` tells.
std::string WriteStatChanges(const TVisitStudy& visits, TInputKind kind, TOutputStream& out);

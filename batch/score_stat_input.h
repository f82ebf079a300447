#pragma once
// An SPSS or Stata input scored, where this build reads them.
#include <cstdio>
#include <string>

#include "batch/input.h"
#include "batch/options.h"

// The status; what stopped the run before anything was written goes to `problem`.
int ScoreStatInput(TInput& input, const TCommandLine& line, std::FILE* out, std::string& problem);

#pragma once
// sf36-score's command line, as R's arguments give it: parsed by the
// program's own parser, an error stopping with its message.
#include <Rcpp.h>

#include "batch/command_line.h"

TCommandLine CommandOptions(const Rcpp::CharacterVector& arguments);

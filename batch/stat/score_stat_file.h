#pragma once
// Scores an SPSS (.sav, .zsav) or Stata (.dta) file with ReadStat: the
// same kind of file comes out, every input variable declared and held as
// it was, the scores added after them.
#include <cstdio>
#include <string>
#include <string_view>

#include "batch/input_kind.h"
#include "batch/output_stream.h"
#include "report/report_feed.h"
#include "scoring/score_options.h"

struct TStatOptions {
  TScoreOptions Score;
  std::string Encoding;  // of an old Stata file, which does not say; empty when not given
  bool Csv = false;      // CSV out, as PSPP's SAVE TRANSLATE /TYPE=CSV writes it, rather than the input's kind
  TReportFeed Report;
};

// Reads the file at `path` twice, the dictionary and the cases, then the
// cases again as they are written to `out`; problems to `err`, in UTF-8, as
// "<inputName>: case <n> (<first variable> <value>): <problem>", those of
// cells up to a bound. Nothing is written where the file cannot be read; a
// failed write stops the run, `out` telling why.
int ScoreStatFile(const std::string& path, TInputKind kind, std::string_view first, std::string_view inputName,
                  TOutputStream& out, std::FILE* err, const TStatOptions& options);

#pragma once
// Scores a whole CSV file of answers, streaming: each record is written out
// as soon as it has been read.
#include <cstdio>
#include <string_view>

#include "batch/output_stream.h"
#include "csv/dialect.h"
#include "report/report_feed.h"
#include "scoring/score_options.h"

// Reads `in`, writes the input's columns and the scores to `out`, and every
// problem to `err` (those of cells and lines up to a bound), in UTF-8, as "<inputName>:<line>: <problem>", the line
// being where its record starts, or "<inputName>:<line>: row <row>: <problem>"
// where the record's row, as a spreadsheet shows it, is another number.
// `first` holds the input's first bytes where they have been read already.
// A failed write stops the run, `out` telling why.
// Each respondent also goes to `report`'s study and visits, where there are
// any; `written` is told the dialect the output is in.
int ScoreCsv(std::FILE* in, std::string_view inputName, TOutputStream& out, std::FILE* err,
             const TScoreOptions& options, const TReportFeed& report = {}, std::string_view first = {},
             TDialect* written = nullptr);

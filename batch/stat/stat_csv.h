#pragma once
// An SPSS or Stata file's cells as CSV, written as PSPP's SAVE TRANSLATE
// /TYPE=CSV writes them: numbers in the fewest digits that give them back,
// SPSS dates as mm/dd/yyyy, times as hh:mm:ss, a blank for a missing number,
// strings without their trailing blanks, quoted where they need it.
#include <readstat.h>

#include <string>
#include <string_view>

#include "csv/csv_line.h"

// Appends the cell, after a comma unless it is the line's first.
void AppendCsvCell(TLine& line, readstat_value_t value, std::string_view format, bool first);

void AppendCsvNumber(TLine& line, double number, bool first);

void AppendCsvText(TLine& line, std::string_view text, bool first);

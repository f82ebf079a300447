#pragma once
// A record's figures as fields of a scored line.
#include "csv/csv_line.h"
#include "scoring/record_figures.h"

// The figures, each after the delimiter, then the items missing: empty
// where a figure cannot be computed.
void AppendFigures(TLine& line, char delimiter, const TRecordFigures& figures, int decimals, char point);

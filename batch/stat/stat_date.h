#pragma once
// A numeric SPSS or Stata value whose format shows it as a date or a date
// and time, read as a visit's date.
#include <string>
#include <string_view>

#include "batch/input_kind.h"
#include "change/visit_reading.h"

// Whether the format (DATE11, ADATE10, DATETIME20, %td, %tc, ...) shows dates.
bool IsDateFormat(std::string_view format, TInputKind kind);

// The value as a date, and its text: yyyy-mm-dd, with hh:mm:ss where the
// format shows a time.
TVisitReading StatDate(std::string_view format, TInputKind kind, double value, std::string& text);

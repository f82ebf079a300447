#pragma once
// What one visit cell reads as: a date (or a date and time), a number, or
// neither; the run orders by the kind every non-empty cell reads as.
#include <cstdint>
#include <string_view>

struct TVisitReading {
  bool Date = false;
  bool Number = false;
  std::int32_t Day = 0;  // of a date, days since 1970-01-01 as written
  double Key = 0;        // of a date, the instant in seconds (an offset given taken off); of a number, itself
};

// yyyy-mm-dd with an optional time (T or a space, hh:mm[:ss], then Z or
// ±hh:mm), dd.mm.yyyy with an optional hh:mm[:ss], or a number with either
// decimal mark; blanks at either end aside.
TVisitReading ReadVisit(std::string_view text);

// A date variable's value (SPSS, Stata) read as a date: `day` since
// 1970-01-01 and `seconds` into it.
TVisitReading DateVisit(std::int32_t day, double seconds);

// Days since 1970-01-01 of a civil date; false where it is no date.
bool DayOf(int year, int month, int day, std::int32_t& days);

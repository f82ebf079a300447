/*
 * Reads a numeric SPSS or Stata cell whose format names a date as a day number plus seconds into
 * that day, and renders it as yyyy-mm-dd text, adding the clock time for date-time formats.
 * IsDateFormat and StatDate share ShowsTime, so a format accepted as a date-time also gets its
 * time part and, for Stata, millisecond scaling.
 */
#include "batch/stat/stat_date.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

bool StartsWith(std::string_view format, std::string_view prefix) { return format.substr(0, prefix.size()) == prefix; }

// Whether the format shows a time of day too.
bool ShowsTime(std::string_view format, TInputKind kind) {
  if (kind == TInputKind::Stata) return StartsWith(format, "%tc") || StartsWith(format, "%tC");
  return StartsWith(format, "DATETIME") || StartsWith(format, "YMDHMS");
}

}  // namespace

bool IsDateFormat(std::string_view format, TInputKind kind) {
  if (kind == TInputKind::Stata) return StartsWith(format, "%td") || ShowsTime(format, kind);
  // The name must be followed only by digits: DATETIME20 fails here, because 'T' follows DATE, and
  // is accepted through ShowsTime instead.
  for (std::string_view date : {"DATE", "ADATE", "EDATE", "SDATE", "JDATE"})
    if (StartsWith(format, date) && format.find_first_not_of("0123456789", date.size()) == std::string_view::npos)
      return true;
  return ShowsTime(format, kind);
}

TVisitReading StatDate(std::string_view format, TInputKind kind, double value, std::string& text) {
  // SPSS counts seconds from 1582-10-14, Stata days (%td) or milliseconds (%tc) from 1960-01-01.
  std::int32_t epoch = 0;
  double seconds = value;
  if (kind == TInputKind::Stata) {
    DayOf(1960, 1, 1, epoch);
    // Stata %tc counts milliseconds and %td days; both become seconds so that one path splits off
    // the day and the time.
    seconds = ShowsTime(format, kind) ? value / 1000 : value * 86400;
  } else {
    DayOf(1582, 10, 14, epoch);
  }
  // floor moves a value before the epoch to the day before, with a positive time into it: -1
  // second gives days -1 and into 86,399.
  const double days = std::floor(seconds / 86400);
  const auto day = static_cast<std::int32_t>(days) + epoch;
  const double into = seconds - days * 86400;
  // std::chrono reads the day number as days from 1970-01-01.
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
  char shown[48];
  const int written = std::snprintf(shown, sizeof shown, "%04d-%02u-%02u", static_cast<int>(date.year()),
                                    static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  // The length comes from snprintf's count of characters.
  text.assign(shown, static_cast<std::size_t>(written));
  if (ShowsTime(format, kind)) {
    // Fractions of a second are dropped; into lies below 86,400, so the hours stay below 24.
    const auto whole = static_cast<long>(std::floor(into));
    std::snprintf(shown, sizeof shown, " %02ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
    text += shown;
  }
  return DateVisit(day, into);
}

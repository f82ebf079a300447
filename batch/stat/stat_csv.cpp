/*
 * Turns ReadStat cells into CSV fields on a TLine: text trimmed of trailing blanks and quoted
 * through AppendField, plain numbers through ShortestNumber, and numbers whose SPSS format names a
 * date, a date-time or a duration as mm/dd/yyyy and hh:mm:ss text. AppendCsvCell picks the form
 * from the value's type and the format's prefix. Each Append function writes its own leading
 * comma, so the caller only says which cell is the line's first.
 */
#include "batch/stat/stat_csv.h"

#include "batch/stat/stat_dictionary.h"
#include "header/number_code.h"

#include <cmath>
#include <cstdio>

namespace {

// SPSS counts time in seconds from 14 October 1582.
constexpr double SecondsPerDay = 86400;

// The civil date of a day counted from 1 March of year 0 (Howard Hinnant's algorithm).
void CivilDate(long long days, long long& year, int& month, int& day) {
  // Integer division rounds toward zero, so a negative count is shifted down by an era less a day
  // to floor it instead: days = -1 gives era -1 and dayOfEra 146096, the last day of the era
  // before.
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long dayOfEra = days - era * 146097;
  const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long shifted = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
  month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
  // Months are counted from March, so January and February belong to the next civil year.
  year = yearOfEra + era * 400 + (month <= 2);
}

std::string DateText(double seconds) {
  // 14 October 1582 is day 578,040 from 1 March of year 0.
  const long long days = static_cast<long long>(std::floor(seconds / SecondsPerDay)) + 578040;
  long long year = 0;
  int month = 0, day = 0;
  CivilDate(days, year, month, day);
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04lld", month, day, year);
  return text;
}

std::string TimeText(double seconds) {
  // The sign is taken off and put in front, so -90 gives -00:01:30 (90/3600 = 0, 90/60%60 = 1,
  // 90%60 = 30); hours are not wrapped, so a duration of a day and an hour shows 25:00:00.
  const long long whole = static_cast<long long>(std::floor(std::fabs(seconds)));
  char text[40];
  std::snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld", seconds < 0 ? "-" : "", whole / 3600, whole / 60 % 60,
                whole % 60);
  return text;
}

bool StartsWith(std::string_view format, std::string_view kind) { return format.substr(0, kind.size()) == kind; }

bool IsDateFormat(std::string_view format) {
  // DATETIME also begins with DATE, so it is kept out here and handled as a date-time.
  for (std::string_view kind : {"DATE", "ADATE", "EDATE", "JDATE", "SDATE", "QYR", "MOYR", "WKYR"})
    if (StartsWith(format, kind) && !StartsWith(format, "DATETIME")) return true;
  return false;
}

void Separate(TLine& line, bool first) {
  if (!first) line.Add(',');
}

}  // namespace

void AppendCsvText(TLine& line, std::string_view text, bool first) {
  Separate(line, first);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  AppendField(line, text, ',');
}

void AppendCsvNumber(TLine& line, double number, bool first) {
  Separate(line, first);
  line.Add(ShortestNumber(number));
}

void AppendCsvCell(TLine& line, readstat_value_t value, std::string_view format, bool first) {
  if (IsText(value)) {
    const char* text = readstat_string_value(value);
    return AppendCsvText(line, text ? text : "", first);
  }
  // A missing number of either kind becomes a single space, the blank field.
  if (value.is_system_missing || value.is_tagged_missing) {
    Separate(line, first);
    line.Add(' ');
    return;
  }
  const double number = readstat_double_value(value);
  const bool date = IsDateFormat(format) || StartsWith(format, "DATETIME");
  // A date before the calendar's start is no date: a blank, as for a missing one.
  if (date && number < 0) {
    Separate(line, first);
    line.Add(' ');
  } else if (IsDateFormat(format)) {
    Separate(line, first);
    line.Add(DateText(number));
  } else if (StartsWith(format, "DATETIME")) {
    Separate(line, first);
    // The number is not negative here, so fmod gives the seconds into the day, from 0 up to
    // 86,400.
    line.Add(DateText(number) + " " + TimeText(std::fmod(number, SecondsPerDay)));
  } else if (StartsWith(format, "TIME") || StartsWith(format, "DTIME")) {
    Separate(line, first);
    line.Add(TimeText(number));
  } else {
    AppendCsvNumber(line, number, first);
  }
}

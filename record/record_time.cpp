#include "record/record_time.h"

#include <cstdio>

#include "platform/system.h"

namespace {

// Seconds since 1970 of a civil date and time, read as UTC.
long long CivilSeconds(const std::tm& t) {
  const long long year = t.tm_year + 1900 - (t.tm_mon < 2);
  const long long era = (year >= 0 ? year : year - 399) / 400;
  const long long yearOfEra = year - era * 400;
  const long long month = t.tm_mon + 1;
  const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + t.tm_mday - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  const long long days = era * 146097 + dayOfEra - 719468;
  return days * 86400 + t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec;
}

}  // namespace

std::string RecordTime(std::time_t time) {
  const std::tm local = LocalTime(time);
  // The offset is what the local clock shows beyond UTC, on every system alike.
  const long long offset = (CivilSeconds(local) - static_cast<long long>(time)) / 60;
  const int minutes = static_cast<int>((offset < 0 ? -offset : offset) % (24 * 60));
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, offset < 0 ? '-' : '+',
                minutes / 60, minutes % 60);
  return text;
}

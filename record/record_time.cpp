#include "record/record_time.h"

#include <chrono>
#include <cstdio>

#include "platform/system.h"

namespace {

// Seconds since 1970 of a civil date and time, read as UTC.
long long CivilSeconds(const std::tm& t) {
  using namespace std::chrono;
  const sys_days date = year{t.tm_year + 1900} / month{static_cast<unsigned>(t.tm_mon + 1)} /
                        day{static_cast<unsigned>(t.tm_mday)};
  return (date + hours{t.tm_hour} + minutes{t.tm_min} + seconds{t.tm_sec}).time_since_epoch().count();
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

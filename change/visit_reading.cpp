/*
 * ReadVisit trims the text and tries an ISO date, then a dd.mm.yyyy date, then a number, each on a
 * fresh reading, and takes the first that accepts the whole text. Dates go through DayOf to days
 * since 1970-01-01, and Key becomes seconds since then; a number's Key is the number itself. The
 * parsers share Digits and Char, which advance the cursor only on success.
 */
#include "change/visit_reading.h"

#include <chrono>
#include <cstdlib>
#include <string>

#include "text/text.h"

namespace {

// `count` digits at `at`, moved past them.
bool Digits(std::string_view text, std::size_t& at, std::size_t count, int& value) {
  // Exactly `count` digits are read, no fewer and no sign.
  if (at + count > text.size()) return false;
  value = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const char c = text[at + k];
    if (c < '0' || c > '9') return false;
    value = 10 * value + (c - '0');
  }
  at += count;
  return true;
}

bool Char(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

// hh:mm[:ss] at `at`, in seconds.
bool Time(std::string_view text, std::size_t& at, int& seconds) {
  int h = 0, m = 0, s = 0;
  if (!Digits(text, at, 2, h) || !Char(text, at, ':') || !Digits(text, at, 2, m)) return false;
  // Seconds are optional, but a second colon must be followed by two digits.
  if (Char(text, at, ':') && !Digits(text, at, 2, s)) return false;
  if (h > 23 || m > 59 || s > 59) return false;
  seconds = 3600 * h + 60 * m + s;
  return true;
}

bool IsoDate(std::string_view text, TVisitReading& reading) {
  std::size_t at = 0;
  int y = 0, mo = 0, d = 0;
  if (!Digits(text, at, 4, y) || !Char(text, at, '-') || !Digits(text, at, 2, mo) || !Char(text, at, '-') ||
      !Digits(text, at, 2, d) || !DayOf(y, mo, d, reading.Day))
    return false;
  int seconds = 0;
  if (at < text.size()) {
    if (text[at] != 'T' && text[at] != ' ') return false;
    ++at;
    if (!Time(text, at, seconds)) return false;
    // An offset is taken off to give UTC: 10:00+03:00 gives 36000 − 10800 = 25200 seconds into the
    // day.
    if (!Char(text, at, 'Z') && at < text.size() && (text[at] == '+' || text[at] == '-')) {
      const int sign = text[at++] == '+' ? 1 : -1;
      int oh = 0, om = 0;
      if (!Digits(text, at, 2, oh) || !Char(text, at, ':') || !Digits(text, at, 2, om) || oh > 23 || om > 59)
        return false;
      seconds -= sign * (3600 * oh + 60 * om);
    }
  }
  if (at != text.size()) return false;
  reading.Date = true;
  // For example, 1970-01-02T01:00 gives 86400 × 1 + 3600 = 90000.
  reading.Key = 86400.0 * reading.Day + seconds;
  return true;
}

bool RussianDate(std::string_view text, TVisitReading& reading) {
  std::size_t at = 0;
  int y = 0, mo = 0, d = 0;
  if (!Digits(text, at, 2, d) || !Char(text, at, '.') || !Digits(text, at, 2, mo) || !Char(text, at, '.') ||
      !Digits(text, at, 4, y) || !DayOf(y, mo, d, reading.Day))
    return false;
  int seconds = 0;
  // Only one space and a time may follow the date, and nothing may come after the time.
  if (at < text.size() && (!Char(text, at, ' ') || !Time(text, at, seconds) || at != text.size())) return false;
  reading.Date = true;
  reading.Key = 86400.0 * reading.Day + seconds;
  return true;
}

// An optional sign, digits, and at most one decimal mark (, or .) among them.
bool Number(std::string_view text, TVisitReading& reading) {
  std::string plain(text);
  // The text is not empty here, because ReadVisit returns early on empty text.
  std::size_t at = plain[0] == '-' || plain[0] == '+' ? 1 : 0;
  bool digits = false, mark = false;
  for (std::size_t k = at; k < plain.size(); ++k) {
    if (plain[k] >= '0' && plain[k] <= '9') {
      digits = true;
    } else if ((plain[k] == ',' || plain[k] == '.') && !mark) {
      mark = true;
      plain[k] = '.';
    } else {
      return false;
    }
  }
  if (!digits) return false;
  reading.Number = true;
  reading.Key = std::strtod(plain.c_str(), nullptr);
  return true;
}

}  // namespace

bool DayOf(int year, int month, int day, std::int32_t& days) {
  using namespace std::chrono;
  const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                            std::chrono::day{static_cast<unsigned>(day)}};
  // ok() refuses dates such as 2023-02-29 or month 13.
  if (!date.ok()) return false;
  days = static_cast<std::int32_t>(sys_days(date).time_since_epoch().count());
  return true;
}

TVisitReading ReadVisit(std::string_view text) {
  text = Trimmed(text);
  if (text.empty()) return {};
  // Each reading afresh: one that fails halfway leaves nothing behind.
  for (bool (*read)(std::string_view, TVisitReading&) : {IsoDate, RussianDate, Number})
    if (TVisitReading reading; read(text, reading)) return reading;
  return {};
}

TVisitReading DateVisit(std::int32_t day, double seconds) {
  return {true, false, day, 86400.0 * day + seconds};
}

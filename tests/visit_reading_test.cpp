// A visit cell read as a date, a number or neither: the days (worked out
// with Python's datetime) and the instant it is ordered by.
#include <gtest/gtest.h>

#include <string>

#include "change/visit_reading.h"

TEST(VisitReading, DatesNumbersAndNeither) {
  constexpr double Day = 86400;
  const struct {
    std::string Cell;
    bool Date, Number;
    int Days;
    double Key;
  } cases[] = {
      {"2024-01-15", true, false, 19737, 19737 * Day},
      {" 15.01.2024 ", true, false, 19737, 19737 * Day},
      {"2024-01-15T10:30", true, false, 19737, 19737 * Day + 37800},
      {"2024-01-15 10:30:15", true, false, 19737, 19737 * Day + 37815},
      {"15.01.2024 10:30", true, false, 19737, 19737 * Day + 37800},
      {"15.01.2024 10:30:15", true, false, 19737, 19737 * Day + 37815},
      {"2024-01-15T10:30Z", true, false, 19737, 19737 * Day + 37800},
      // The offset taken off for the instant; the day stays the one written.
      {"2024-01-15T01:00:00+03:00", true, false, 19737, 19737 * Day - 7200},
      {"2024-01-15 23:00-02:30", true, false, 19737, 19737 * Day + 82800 + 9000},
      {"2024-02-29", true, false, 19782, 19782 * Day},
      {"31.12.1999", true, false, 10956, 10956 * Day},
      {"12", false, true, 0, 12},
      {"2024", false, true, 0, 2024},
      {"20240115", false, true, 0, 20240115},
      {"1,5", false, true, 0, 1.5},
      {"-0.5", false, true, 0, -0.5},
      {"2023-02-29", false, false, 0, 0},
      {"32.01.2024", false, false, 0, 0},
      {"2024-01-15T25:00", false, false, 0, 0},
      {"15.01.2024T10:30", false, false, 0, 0},
      {"2024-01-15 10:30+0300", false, false, 0, 0},
      {"1.2.3", false, false, 0, 0},
      {"3 мес", false, false, 0, 0},
      {"", false, false, 0, 0},
      {",", false, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Cell);
    const TVisitReading reading = ReadVisit(c.Cell);
    EXPECT_EQ(reading.Date, c.Date);
    EXPECT_EQ(reading.Number, c.Number);
    EXPECT_EQ(reading.Day, c.Days);
    EXPECT_EQ(reading.Key, c.Key);
  }
}

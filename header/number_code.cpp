/*
 * Turns numeric cells into codes and prints numbers briefly for messages.
 */
#include "header/number_code.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "header/cell_code.h"

int NumberCode(double number, int lastCode) {
  // NaN fails both comparisons, and testing the range before the cast keeps huge values out of it.
  const bool inRange = number >= 1 && number <= lastCode;
  return inRange && number == static_cast<int>(number) ? static_cast<int>(number) : InvalidCell;
}

std::string ShortestNumber(double number) {
  char general[32], fixed[400];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(general, sizeof general, "%.*g", digits, number);
    if (std::strtod(general, nullptr) == number) break;
  }
  for (int decimals = 0; decimals <= 17; ++decimals) {
    std::snprintf(fixed, sizeof fixed, "%.*f", decimals, number);
    if (std::strtod(fixed, nullptr) == number) break;
  }
  // Ties favour fixed: 0.1 gives "0.1" both ways, while 1e-20 never round-trips within 17
  // decimals, so general wins.
  return std::strlen(fixed) <= std::strlen(general) && std::strtod(fixed, nullptr) == number ? fixed : general;
}

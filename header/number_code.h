#pragma once
// An item's numeric cell (an SPSS or Stata number, an R vector's element)
// read as an answer code, and the number as a message quotes it.
#include <string>

// The code 1..lastCode for a whole number in range; InvalidCell (as
// header/cell_code.h has it) for any other number. Missing values are the
// caller's to tell: they are no number here.
int NumberCode(double number, int lastCode);

// The shorter of the fewest significant digits that give the number back
// and the fewest decimals that do: 100 rather than 1e+02, 1e+15 rather than
// fifteen zeros.
std::string ShortestNumber(double number);

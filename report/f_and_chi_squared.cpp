#include "report/f_and_chi_squared.h"

#include "report/incomplete_functions.h"

double FUpperTail(double f, double first, double second) {
  // I_x(b, a) with x = d2 / (d2 + d1 f): the upper tail directly, not 1 - the lower.
  return RegularizedBeta(second / 2, first / 2, second / (second + first * f));
}

double ChiSquaredUpperTail(double x, double degrees) { return UpperRegularizedGamma(degrees / 2, x / 2); }

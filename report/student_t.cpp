/*
 * Student's t tail comes from the incomplete beta function and its quantile from bisection; the 95
 * % mean interval and the two-sided p are built on these.
 */
#include "report/student_t.h"

#include <cmath>

#include "report/incomplete_functions.h"

double StudentTUpperTail(double t, double degrees) {
  return 0.5 * RegularizedBeta(degrees / 2, 0.5, degrees / (degrees + t * t));
}

double StudentTQuantile(double tail, double degrees) {
  double low = 0, high = 1;
  while (StudentTUpperTail(high, degrees) > tail) high *= 2;
  for (int step = 0; step < 200 && high - low > 1e-12 * high; ++step) {
    const double middle = (low + high) / 2;
    (StudentTUpperTail(middle, degrees) > tail ? low : high) = middle;
  }
  return (low + high) / 2;
}

std::optional<TInterval> MeanInterval(std::int64_t count, double mean, std::optional<double> sd) {
  if (!sd) return std::nullopt;
  const double half =
      StudentTQuantile(0.025, static_cast<double>(count - 1)) * *sd / std::sqrt(static_cast<double>(count));
  return TInterval{mean - half, mean + half};
}

double StudentTTwoSidedP(double t, double degrees) { return 2 * StudentTUpperTail(std::fabs(t), degrees); }

#include "report/student_t.h"

#include <cmath>

namespace {

// The continued fraction of the regularized incomplete beta function, by
// the modified Lentz method.
double BetaFraction(double a, double b, double x) {
  constexpr double tiny = 1e-300, epsilon = 1e-15;
  double c = 1, d = 1 - (a + b) * x / (a + 1);
  if (std::fabs(d) < tiny) d = tiny;
  d = 1 / d;
  double result = d;
  for (int m = 1; m <= 1000; ++m) {
    const double even = m * (b - m) * x / ((a + 2 * m - 1) * (a + 2 * m));
    d = 1 + even * d;
    c = 1 + even / c;
    d = 1 / (std::fabs(d) < tiny ? tiny : d);
    c = std::fabs(c) < tiny ? tiny : c;
    result *= d * c;
    const double odd = -(a + m) * (a + b + m) * x / ((a + 2 * m) * (a + 2 * m + 1));
    d = 1 + odd * d;
    c = 1 + odd / c;
    d = 1 / (std::fabs(d) < tiny ? tiny : d);
    c = std::fabs(c) < tiny ? tiny : c;
    const double step = d * c;
    result *= step;
    if (std::fabs(step - 1) < epsilon) break;
  }
  return result;
}

// I_x(a, b).
double RegularizedBeta(double a, double b, double x) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  const double front = std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log1p(-x));
  if (x < (a + 1) / (a + b + 2)) return front * BetaFraction(a, b, x) / a;
  return 1 - front * BetaFraction(b, a, 1 - x) / b;
}

// P(T > t) for t >= 0.
double UpperTail(double t, double degrees) { return 0.5 * RegularizedBeta(degrees / 2, 0.5, degrees / (degrees + t * t)); }

}  // namespace

double StudentTQuantile(double tail, double degrees) {
  double low = 0, high = 1;
  while (UpperTail(high, degrees) > tail) high *= 2;
  for (int step = 0; step < 200 && high - low > 1e-12 * high; ++step) {
    const double middle = (low + high) / 2;
    (UpperTail(middle, degrees) > tail ? low : high) = middle;
  }
  return (low + high) / 2;
}

std::optional<TInterval> MeanInterval(std::int64_t count, double mean, std::optional<double> sd) {
  if (!sd) return std::nullopt;
  const double half =
      StudentTQuantile(0.025, static_cast<double>(count - 1)) * *sd / std::sqrt(static_cast<double>(count));
  return TInterval{mean - half, mean + half};
}

double StudentTTwoSidedP(double t, double degrees) { return 2 * UpperTail(std::fabs(t), degrees); }

#include "report/incomplete_functions.h"

#include <cmath>

namespace {

constexpr double Tiny = 1e-300, Epsilon = 1e-15;
constexpr int MostTerms = 1000;

double NotTiny(double value) { return std::fabs(value) < Tiny ? Tiny : value; }

// The continued fraction of the regularized incomplete beta function, by
// the modified Lentz method.
double BetaFraction(double a, double b, double x) {
  double c = 1, d = 1 / NotTiny(1 - (a + b) * x / (a + 1));
  double result = d;
  for (int m = 1; m <= MostTerms; ++m) {
    const double even = m * (b - m) * x / ((a + 2 * m - 1) * (a + 2 * m));
    d = 1 / NotTiny(1 + even * d);
    c = NotTiny(1 + even / c);
    result *= d * c;
    const double odd = -(a + m) * (a + b + m) * x / ((a + 2 * m) * (a + 2 * m + 1));
    d = 1 / NotTiny(1 + odd * d);
    c = NotTiny(1 + odd / c);
    const double step = d * c;
    result *= step;
    if (std::fabs(step - 1) < Epsilon) break;
  }
  return result;
}

// e^-x x^a / Gamma(a), the front both of gamma's forms share, in logarithms
// so that neither power overflows.
double GammaFront(double a, double x) { return std::exp(a * std::log(x) - x - std::lgamma(a)); }

}  // namespace

double RegularizedBeta(double a, double b, double x) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  const double front =
      std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log1p(-x));
  if (x < (a + 1) / (a + b + 2)) return front * BetaFraction(a, b, x) / a;
  return 1 - front * BetaFraction(b, a, 1 - x) / b;
}

double UpperRegularizedGamma(double a, double x) {
  if (x <= 0) return 1;
  if (x < a + 1) {
    // P by its series, which converges fast below a + 1.
    double term = 1 / a, sum = term;
    for (int n = 1; n <= MostTerms && std::fabs(term) > std::fabs(sum) * Epsilon; ++n) {
      term *= x / (a + n);
      sum += term;
    }
    return 1 - sum * GammaFront(a, x);
  }
  // Q by its continued fraction (Lentz), which keeps a tiny tail's digits.
  double b = x + 1 - a, c = 1 / Tiny, d = 1 / b, result = d;
  for (int n = 1; n <= MostTerms; ++n) {
    const double an = -n * (n - a);
    b += 2;
    d = 1 / NotTiny(an * d + b);
    c = NotTiny(b + an / c);
    const double step = d * c;
    result *= step;
    if (std::fabs(step - 1) < Epsilon) break;
  }
  return result * GammaFront(a, x);
}

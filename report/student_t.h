#pragma once
// Student's t distribution, and the confidence interval of a mean by it.
#include <cstdint>
#include <optional>

// P(T > t) for t >= 0, with `degrees` degrees of freedom.
double StudentTUpperTail(double t, double degrees);

// The t with `degrees` degrees of freedom that leaves `tail` above it
// (0.025 for a 95 % interval).
double StudentTQuantile(double tail, double degrees);

struct TInterval {
  double Low, High;
};

// The 95 % confidence interval of the mean of `count` values, by Student's t
// with count - 1 degrees of freedom; none without a standard deviation
// (fewer than two values).
std::optional<TInterval> MeanInterval(std::int64_t count, double mean, std::optional<double> sd);

// P(|T| >= |t|) with `degrees` degrees of freedom: a two-sided t-test's p.
double StudentTTwoSidedP(double t, double degrees);

#pragma once
// A column of figures kept as counts of each value, not a copy of every
// one: a scale takes a finite set of exact values, a summary the values it
// is printed as, so memory stays flat however many respondents there are.
#include <cstdint>
#include <map>
#include <optional>

class TValueCounts {
 public:
  void Add(double value);
  std::int64_t Count() const { return count_; }
  double Mean() const { return mean_; }
  // With n - 1 in the denominator; none below two values.
  std::optional<double> StandardDeviation() const;
  // As R's default quantile (type 7): linear between order statistics.
  double Quantile(double p) const;
  double Minimum() const { return counts_.begin()->first; }
  double Maximum() const { return counts_.rbegin()->first; }
  std::int64_t CountOf(double value) const;

 private:
  // The k-th smallest value, from 0.
  double OrderStatistic(std::int64_t k) const;

  std::map<double, std::int64_t> counts_;
  std::int64_t count_ = 0;
  double mean_ = 0, squares_ = 0;  // Welford's running mean and sum of squared deviations
};

// The mean and its spread alone, for figures whose quantiles are not shown.
class TMoments {
 public:
  void Add(double value);
  std::int64_t Count() const { return count_; }
  double Mean() const { return mean_; }
  std::optional<double> StandardDeviation() const;

 private:
  std::int64_t count_ = 0;
  double mean_ = 0, squares_ = 0;
};

/*
 * Computes statistics over a map from each value to its count. A sorted copy is built on first use
 * and cached, and the mean, spread and quantiles walk it weighted by count, so their cost grows
 * with distinct values rather than respondents. TMoments keeps running sums instead.
 */
#include "batch/report/value_counts.h"

#include <algorithm>
#include <cmath>

const std::vector<std::pair<double, std::int64_t>>& TValueCounts::Sorted() const {
  if (sorted_.empty()) {
    sorted_.assign(counts_.begin(), counts_.end());
    std::sort(sorted_.begin(), sorted_.end());
  }
  return sorted_;
}

double TValueCounts::Mean() const {
  double sum = 0;
  for (const auto& [value, count] : Sorted()) sum += value * static_cast<double>(count);
  // Each distinct value is weighted by how often it occurs.
  return sum / static_cast<double>(count_);
}

std::optional<double> TValueCounts::StandardDeviation() const {
  if (count_ < 2) return std::nullopt;
  const double mean = Mean();
  double squares = 0;
  for (const auto& [value, count] : Sorted()) squares += (value - mean) * (value - mean) * static_cast<double>(count);
  return std::sqrt(squares / static_cast<double>(count_ - 1));
}

std::int64_t TValueCounts::CountOf(double value) const {
  const auto found = counts_.find(value);
  return found == counts_.end() ? 0 : found->second;
}

double TValueCounts::OrderStatistic(std::int64_t k) const {
  std::int64_t below = 0;
  // Walks the running total of counts. Example: {1:2, 3:1} gives 1 for k 0 and 1, and 3 for k 2.
  for (const auto& [value, count] : Sorted()) {
    below += count;
    if (k < below) return value;
  }
  return Sorted().back().first;
}

double TValueCounts::Quantile(double p) const {
  // Example: four values with p 0.25 give h 0.75, so the result is the smallest value plus 0.75 of
  // the gap to the second.
  const double h = static_cast<double>(count_ - 1) * p;
  const auto low = static_cast<std::int64_t>(std::floor(h));
  const double lower = OrderStatistic(low);
  // At p 1, low is the last index, and there is no next statistic to interpolate toward.
  if (low + 1 >= count_) return lower;
  return lower + (h - static_cast<double>(low)) * (OrderStatistic(low + 1) - lower);
}

std::optional<double> TMoments::StandardDeviation() const {
  if (count_ < 2) return std::nullopt;
  const double n = static_cast<double>(count_);
  // Clamped at zero because rounding can leave the difference of sums slightly negative.
  return std::sqrt(std::max(0.0, (squares_ - sum_ * sum_ / n) / (n - 1)));
}

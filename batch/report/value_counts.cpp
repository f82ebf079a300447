#include "batch/report/value_counts.h"

#include <cmath>

namespace {

void AddMoment(std::int64_t& count, double& mean, double& squares, double value) {
  ++count;
  const double delta = value - mean;
  mean += delta / static_cast<double>(count);
  squares += delta * (value - mean);
}

std::optional<double> Spread(std::int64_t count, double squares) {
  if (count < 2) return std::nullopt;
  return std::sqrt(squares / static_cast<double>(count - 1));
}

}  // namespace

void TValueCounts::Add(double value) {
  ++counts_[value];
  AddMoment(count_, mean_, squares_, value);
}

std::optional<double> TValueCounts::StandardDeviation() const { return Spread(count_, squares_); }

std::int64_t TValueCounts::CountOf(double value) const {
  const auto found = counts_.find(value);
  return found == counts_.end() ? 0 : found->second;
}

double TValueCounts::OrderStatistic(std::int64_t k) const {
  std::int64_t below = 0;
  for (const auto& [value, count] : counts_) {
    below += count;
    if (k < below) return value;
  }
  return counts_.rbegin()->first;
}

double TValueCounts::Quantile(double p) const {
  const double h = static_cast<double>(count_ - 1) * p;
  const auto low = static_cast<std::int64_t>(std::floor(h));
  const double lower = OrderStatistic(low);
  if (low + 1 >= count_) return lower;
  return lower + (h - static_cast<double>(low)) * (OrderStatistic(low + 1) - lower);
}

void TMoments::Add(double value) { AddMoment(count_, mean_, squares_, value); }

std::optional<double> TMoments::StandardDeviation() const { return Spread(count_, squares_); }

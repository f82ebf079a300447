#pragma once
// A column of figures kept as counts of each value, not a copy of every
// one: a scale takes a finite set of exact values, a summary the values it
// is printed as, so memory stays flat however many respondents there are.
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

class TValueCounts {
 public:
  void Add(double value) {
    // Runs of one value are common (100 for a healthy sample): the last one's count is kept at hand.
    if (last_ == nullptr || value != lastValue_) [[unlikely]] {
      last_ = &CountFor(value);
      lastValue_ = value;
    }
    ++*last_;
    ++count_;
    sorted_.clear();
  }
  std::int64_t Count() const { return count_; }
  double Mean() const;
  // With n - 1 in the denominator; none below two values.
  std::optional<double> StandardDeviation() const;
  // As R's default quantile (type 7): linear between order statistics.
  double Quantile(double p) const;
  double Minimum() const { return Sorted().front().first; }
  double Maximum() const { return Sorted().back().first; }
  std::int64_t CountOf(double value) const;
  // `count` more of `value`, as when groups are pooled.
  void Add(double value, std::int64_t count) {
    CountFor(value) += count;
    count_ += count;
    last_ = nullptr;
    sorted_.clear();
  }
  void Add(const TValueCounts& other) {
    for (const auto& [value, count] : other.Sorted()) Add(value, count);
  }
  // Each value seen with its count, smallest first.
  const std::vector<std::pair<double, std::int64_t>>& Sorted() const;

 private:
  // An open-addressed table of the values seen, found by their bits mixed:
  // a lookup on every respondent, so kept to a few instructions.
  struct TSlot {
    double Value = 0;
    std::int64_t Count = -1;  // -1: empty
  };
  std::int64_t& CountFor(double value);
  std::size_t SlotOf(double value) const;
  // The k-th smallest value, from 0.
  double OrderStatistic(std::int64_t k) const;

  std::vector<TSlot> slots_ = std::vector<TSlot>(64);
  std::size_t used_ = 0;
  std::int64_t* last_ = nullptr;
  double lastValue_ = 0;
  std::int64_t count_ = 0;
  mutable std::vector<std::pair<double, std::int64_t>> sorted_;  // made when first asked for
};

// The mean and its spread alone, for figures whose quantiles are not shown:
// sums taken about `origin`, near the values, so that the spread keeps its digits.
class TMoments {
 public:
  explicit TMoments(double origin = 0) : origin_(origin) {}
  void Add(double value) {
    const double d = value - origin_;
    ++count_;
    sum_ += d;
    squares_ += d * d;
  }
  std::int64_t Count() const { return count_; }
  double Mean() const { return origin_ + sum_ / static_cast<double>(count_); }
  std::optional<double> StandardDeviation() const;

 private:
  double origin_;
  std::int64_t count_ = 0;
  double sum_ = 0, squares_ = 0;
};

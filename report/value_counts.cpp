/*
 * Implements the counting table behind TValueCounts and the spread of TMoments. Values live in an
 * open-addressed table with linear probing that doubles before it passes half full. Sorted()
 * flattens the table once into ascending (value, count) pairs, and the mean, spread and quantiles
 * all walk those pairs.
 */
#include "report/value_counts.h"

#include <algorithm>
#include <cmath>
#include <cstring>

std::size_t TValueCounts::SlotOf(double value) const {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  // MurmurHash3's finalizer: every bit of the value moves the low bits.
  bits ^= bits >> 33;
  bits *= 0xFF51AFD7ED558CCDu;
  bits ^= bits >> 33;
  bits *= 0xC4CEB9FE1A85EC53u;
  bits ^= bits >> 33;
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = static_cast<std::size_t>(bits) & mask;
  while (slots_[slot].Count >= 0 && slots_[slot].Value != value) slot = (slot + 1) & mask;
  return slot;
}

std::int64_t& TValueCounts::CountFor(double value) {
  std::size_t slot = SlotOf(value);
  if (slots_[slot].Count >= 0) return slots_[slot].Count;
  // Kept at most half full, so that a probe ends soon.
  if (2 * (used_ + 1) > slots_.size()) {
    std::vector<TSlot> old(2 * slots_.size());
    old.swap(slots_);
    for (const TSlot& kept : old)
      if (kept.Count >= 0) slots_[SlotOf(kept.Value)] = kept;
    slot = SlotOf(value);
  }
  ++used_;
  slots_[slot] = {value, 0};
  return slots_[slot].Count;
}

const std::vector<std::pair<double, std::int64_t>>& TValueCounts::Sorted() const {
  // Rebuilt only when empty, and every Add clears it, so it reflects all counts added so far.
  if (sorted_.empty()) {
    for (const TSlot& slot : slots_)
      if (slot.Count >= 0) sorted_.emplace_back(slot.Value, slot.Count);
    std::sort(sorted_.begin(), sorted_.end());
  }
  return sorted_;
}

double TValueCounts::Mean() const {
  double sum = 0;
  for (const auto& [value, count] : Sorted()) sum += value * static_cast<double>(count);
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
  const TSlot& slot = slots_[SlotOf(value)];
  return slot.Count >= 0 ? slot.Count : 0;
}

double TValueCounts::OrderStatistic(std::int64_t k) const {
  std::int64_t below = 0;
  for (const auto& [value, count] : Sorted()) {
    below += count;
    if (k < below) return value;
  }
  // Reached only when k lies past the last value; the largest value is returned.
  return Sorted().back().first;
}

double TValueCounts::Quantile(double p) const {
  // With 4 values and p = 0.5, h = 1.5, so the result is the second smallest plus half the gap to
  // the third.
  const double h = static_cast<double>(count_ - 1) * p;
  const auto low = static_cast<std::int64_t>(std::floor(h));
  const double lower = OrderStatistic(low);
  if (low + 1 >= count_) return lower;
  return lower + (h - static_cast<double>(low)) * (OrderStatistic(low + 1) - lower);
}

std::optional<double> TMoments::StandardDeviation() const {
  if (count_ < 2) return std::nullopt;
  const double n = static_cast<double>(count_);
  // Computes (Σd² − (Σd)²/n)/(n − 1) from the running sums, clamped at 0 so that rounding cannot
  // make it negative.
  return std::sqrt(std::max(0.0, (squares_ - sum_ * sum_ / n) / (n - 1)));
}

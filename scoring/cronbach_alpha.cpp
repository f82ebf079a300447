/*
 * Keeps Cronbach's alpha for each scale from integer running sums, fed only by respondents who
 * answered every item of that scale. ScaleAlphas sizes the set of alphas for the method, AlphaOf
 * maps a scale to its place in that set, and AddToAlphas feeds one record. All three must agree on
 * the same order of scales.
 */
#include "scoring/cronbach_alpha.h"

#include <cstring>
#include <span>

#include "scoring/items.h"
#include "scoring/rand36_scales.h"

void TAlpha::Add(const int* values) {
  std::int64_t total = 0;
  for (std::size_t k = 0; k < static_cast<std::size_t>(items_); ++k) {
    sum_[k] += values[k];
    // Squares are taken in 64 bits, so large item values cannot overflow int.
    squares_[k] += std::int64_t{values[k]} * values[k];
    total += values[k];
  }
  ++count_;
  totalSum_ += total;
  totalSquares_ += total * total;
}

std::optional<double> TAlpha::Value() const {
  if (count_ < 2) return std::nullopt;
  // n (n - 1) times each variance, in whole numbers.
  const auto spread = [&](std::int64_t sum, std::int64_t squares) {
    // The common factor cancels in items / total, so alpha needs no division by n.
    return static_cast<double>(count_) * static_cast<double>(squares) - static_cast<double>(sum) * static_cast<double>(sum);
  };
  const double total = spread(totalSum_, totalSquares_);
  // When every respondent has the same total there is no spread, and no alpha is given instead of
  // dividing by zero.
  if (total == 0) return std::nullopt;
  double items = 0;
  for (std::size_t k = 0; k < static_cast<std::size_t>(items_); ++k) items += spread(sum_[k], squares_[k]);
  const double k = items_;
  // For 3 items whose variances sum to half the total's variance, alpha is 1.5 × 0.5 = 0.75.
  return k / (k - 1) * (1 - items / total);
}

std::vector<TAlpha> ScaleAlphas(TMethod method) {
  std::vector<TAlpha> alphas;
  if (method == TMethod::Sf36) {
    TRecodedScales recoded;
    // Scores an empty record only to learn, from the recoded scales it fills, each scale's item
    // count.
    ScoreRecord(TResponses{}, recoded);
    for (const TRecodedScale& scale : recoded) alphas.emplace_back(scale.Items);
  } else {
    for (int scale = 0; scale < Rand36Count; ++scale)
      if (Rand36Items(scale).size() > 1) alphas.emplace_back(static_cast<int>(Rand36Items(scale).size()));
  }
  return alphas;
}

int AlphaOf(TMethod method, int scale) {
  if (method == TMethod::Sf36) return scale;
  if (Rand36Items(scale).size() < 2) return -1;
  int alpha = 0;
  // A scale's place counts the scales before it that have two or more items, matching ScaleAlphas'
  // order.
  for (int before = 0; before < scale; ++before) alpha += Rand36Items(before).size() > 1;
  return alpha;
}

void AddToAlphas(std::vector<TAlpha>& alphas, TMethod method, const TResponses& record,
                 const TRecodedScales& recoded) {
  if (method == TMethod::Rand36) {
    // The record holds the 36 codes in item order, a byte each.
    std::array<Code, ItemCount> codes;
    std::memcpy(codes.data(), &record, sizeof codes);
    std::size_t alpha = 0;
    for (int scale = 0; scale < Rand36Count; ++scale) {
      const std::span<const int> items = Rand36Items(scale);
      if (items.size() < 2) continue;
      std::array<int, 10> values{};
      bool whole = true;
      for (std::size_t k = 0; k < items.size(); ++k) {
        const Code code = codes[static_cast<std::size_t>(items[k] - 1)];
        // A missing code (0) leaves this record out of this scale's alpha only, and alpha still
        // advances so that later scales keep their places.
        whole = whole && code != 0;
        if (code != 0) values[k] = Rand36Recoded(items[k], code);
      }
      if (whole) alphas[alpha].Add(values.data());
      ++alpha;
    }
    return;
  }
  for (std::size_t k = 0; k < recoded.size(); ++k) {
    const TRecodedScale& scale = recoded[k];
    bool whole = true;
    // A negative hundredth marks a missing item, and a scale with any missing item is skipped for
    // this record.
    for (int item = 0; item < scale.Items; ++item) whole = whole && scale.Hundredths[static_cast<std::size_t>(item)] >= 0;
    if (whole) alphas[k].Add(scale.Hundredths.data());
  }
}

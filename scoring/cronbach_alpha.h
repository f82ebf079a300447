#pragma once
// Cronbach's alpha of each scale's items, over the respondents who answered
// all of them, on the recoded values that enter the scale: the report's
// figure and the reliable change's r read the same sums.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "scoring/record_scores.h"
#include "scoring/responses.h"
#include "scoring/score_options.h"

// Whole-number sums of the recoded values, exact.
class TAlpha {
 public:
  explicit TAlpha(int items = 0) : items_(items) {}
  void Add(const int* values);
  int Items() const { return items_; }
  std::int64_t Count() const { return count_; }
  std::optional<double> Value() const;

 private:
  int items_;
  std::int64_t count_ = 0;
  std::array<std::int64_t, 10> sum_{}, squares_{};
  std::int64_t totalSum_ = 0, totalSquares_ = 0;
};

// One per scale of two or more items under the method, in the scales' order.
std::vector<TAlpha> ScaleAlphas(TMethod method);

// The place in ScaleAlphas of a scale (a ScaleIndex, or a Rand36Index under
// RAND); -1 for a scale of one item.
int AlphaOf(TMethod method, int scale);

// The record's items added to each scale's alpha whose items it answers
// all; `recoded` is the standard scoring's, as RecordFigures gives it.
void AddToAlphas(std::vector<TAlpha>& alphas, TMethod method, const TResponses& record,
                 const TRecodedScales& recoded);

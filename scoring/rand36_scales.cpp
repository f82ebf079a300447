/*
 * Scores the RAND-36 from the same answers. Each answered item is recoded to 0-100 through one of
 * six tables, chosen by its item number. Each scale is the exact mean of its answered items'
 * recodes, held as a TScore. ScoreRand36 walks the fixed item lists in Rand36Index order. A code
 * of 0 means no answer, and the mean skips it.
 */
#include "scoring/rand36_scales.h"

#include <initializer_list>

#include "scoring/items.h"

namespace {

// RAND's recodes, by answer code (entry 0 unused: no answer).
constexpr std::array<int, 6> FiveDown = {0, 100, 75, 50, 25, 0};
// A table's size is its answer list's length plus one, so a code from 1 to that length indexes it
// directly.
constexpr std::array<int, 4> ThreeUp = {0, 0, 50, 100};
constexpr std::array<int, 3> TwoUp = {0, 0, 100};
constexpr std::array<int, 7> SixDown = {0, 100, 80, 60, 40, 20, 0};
constexpr std::array<int, 7> SixUp = {0, 0, 20, 40, 60, 80, 100};
constexpr std::array<int, 6> FiveUp = {0, 0, 25, 50, 75, 100};

bool IsOneOf(int item, std::initializer_list<int> items) {
  for (int i : items)
    if (i == item) return true;
  return false;
}

constexpr int PhysicalFunctioning[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, RolePhysical[] = {13, 14, 15, 16},
              RoleEmotional[] = {17, 18, 19}, Energy[] = {23, 27, 29, 31}, EmotionalWellBeing[] = {24, 25, 26, 28, 30},
              SocialFunctioning[] = {20, 32}, Pain[] = {21, 22}, GeneralHealth[] = {1, 33, 34, 35, 36},
              HealthChange[] = {2};
// The lists follow Rand36Index order, and Rand36Items indexes them by that enum.
constexpr std::array<std::span<const int>, Rand36Count> ScaleItems = {
    PhysicalFunctioning, RolePhysical, RoleEmotional,  Energy,       EmotionalWellBeing,
    SocialFunctioning,   Pain,         GeneralHealth, HealthChange};

// Example: recodes 100 and 50 with a third item unanswered give TScore{150, 2}, which is 75. With
// no item answered the scale is empty, not 0.
std::optional<TScore> Mean(const TResponses& record, std::span<const int> items) {
  int sum = 0, answered = 0;
  for (int item : items) {
    const Code code = ItemCode(record, item);
    if (code == 0) continue;
    sum += Rand36Recoded(item, code);
    ++answered;
  }
  if (answered == 0) return std::nullopt;
  return TScore{sum, answered};
}

}  // namespace

int Rand36Recoded(int item, int code) {
  // Each item number belongs to exactly one group below, and the code is used directly as the
  // table's index.
  if (IsOneOf(item, {1, 2, 20, 22, 34, 36})) return FiveDown[code];
  if (item >= 3 && item <= 12) return ThreeUp[code];
  if (item >= 13 && item <= 19) return TwoUp[code];
  if (IsOneOf(item, {21, 23, 26, 27, 30})) return SixDown[code];
  if (IsOneOf(item, {24, 25, 28, 29, 31})) return SixUp[code];
  return FiveUp[code];  // 32, 33, 35
}

std::span<const int> Rand36Items(int scale) { return ScaleItems[static_cast<std::size_t>(scale)]; }

TRand36Scores ScoreRand36(const TResponses& record) {
  TRand36Scores scores;
  for (int scale = 0; scale < Rand36Count; ++scale) scores[static_cast<std::size_t>(scale)] = Mean(record, Rand36Items(scale));
  return scores;
}

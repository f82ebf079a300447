// The figures unrounded, as R gets them, against the printed ones; a
// numeric cell read as a code and quoted.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "header/cell_code.h"
#include "header/number_code.h"
#include "scoring/items.h"
#include "scoring/record_figures.h"
#include "scoring/rounding.h"

TEST(RecordValues, RoundToThePrintedFiguresUnderEachScoring) {
  // Three option sets: the defaults, norm-based with Sf12, and the Rand36 method.
  const TScoreOptions scorings[] = {{}, {.NormBased = true, .Sf12 = true}, {.Method = TMethod::Rand36}};
  std::mt19937 random(36);
  for (TScoreOptions options : scorings) {
    options.Decimals = MaxDecimals;
    for (int n = 0; n < 20000; ++n) {
      TResponses record{};
      // With gaps from 0 to 3, an item is answered when random() % 8 >= 2 × gaps. That gives
      // chances of 8/8, 6/8, 4/8 and 2/8.
      const int gaps = static_cast<int>(random() % 4);  // none, few, many, most missing
      for (int item = 1; item <= ItemCount; ++item)
        if (random() % 8 >= static_cast<unsigned>(2 * gaps))
          ItemCode(record, item) = static_cast<Code>(1 + random() % static_cast<unsigned>(LastCode(item)));
      const TRecordFigures figures = RecordFigures(record, options);
      const TRecordValues values = RecordValues(record, options);
      ASSERT_EQ(values.Count, figures.Count);
      EXPECT_EQ(values.ItemsMissing, figures.ItemsMissing);
      for (int k = 0; k < figures.Count; ++k) {
        // A figure must be empty in both results or in neither.
        ASSERT_EQ(values.Values[k].has_value(), figures.Scaled[k].has_value()) << "figure " << k;
        if (!values.Values[k]) continue;
        // The printed value is within half its last place of the exact one, which the double is within 3e-13 of.
        EXPECT_LE(std::fabs(*values.Values[k] - static_cast<double>(*figures.Scaled[k]) / 1e10), 5e-11 + 3e-13)
            << "figure " << k;
      }
    }
  }
}

TEST(NumberCode, WholeNumbersInRangeAreCodes) {
  const struct {
    double Number;
    int LastCode, Code;
  } cases[] = {
      {1, 5, 1}, {5, 5, 5}, {3, 6, 3}, {0, 5, InvalidCell}, {6, 5, InvalidCell}, {2.5, 5, InvalidCell},
      {-1, 5, InvalidCell}, {1e300, 5, InvalidCell}, {std::numeric_limits<double>::quiet_NaN(), 5, InvalidCell},
      {std::numeric_limits<double>::infinity(), 5, InvalidCell}, {2.0000000000000004, 3, InvalidCell},
  };
  // Only whole numbers from 1 to LastCode are codes. 0, 6 above a last code of 5, fractions, NaN,
  // infinity and 2.0000000000000004 (the next double above 2) all give InvalidCell.
  for (const auto& c : cases) EXPECT_EQ(NumberCode(c.Number, c.LastCode), c.Code) << c.Number;
}

TEST(NumberCode, NumbersQuotedInTheFewestDigits) {
  const struct {
    double Number;
    const char* Shown;
  } cases[] = {
      {7, "7"}, {2.5, "2.5"}, {-1, "-1"}, {100, "100"}, {0.1, "0.1"}, {1e15, "1e+15"},
      {1e16, "1e+16"}, {1.0 / 3, "0.3333333333333333"}, {2.0000000000000004, "2.0000000000000004"},
  };
  // ShortestNumber gives the fewest digits that read back as the same double. Large magnitudes
  // such as 1e15 switch to exponent form.
  for (const auto& c : cases) EXPECT_EQ(ShortestNumber(c.Number), c.Shown) << c.Number;
}

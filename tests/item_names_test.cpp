// Header names that find an item, and ones that do not.
#include <gtest/gtest.h>

#include "batch/item_names.h"

TEST(ItemNames, NumbersAndScaleItemNames) {
  const struct {
    const char* Name;
    int Item;
  } cases[] = {
      {"1", 1},       {"36", 36},     {"01", 1},       {"Q1", 1},      {"q_1", 1},     {"i7", 7},
      {"I_7", 7},     {"item36", 36}, {"ITEM_12", 12}, {" Q5 ", 5},    {"\tq9\t", 9},  {"GH1", 1},
      {"ht", 2},      {"PF01", 3},    {"PF1", 3},      {"pf10", 12},   {"PF09", 11},   {"RP1", 13},
      {"RP4", 16},    {"RE1", 17},    {"RE3", 19},     {"SF1", 20},    {"BP1", 21},    {"BP2", 22},
      {"VT1", 23},    {"MH1", 24},    {"MH2", 25},     {"MH3", 26},    {"VT2", 27},    {"MH4", 28},
      {"VT3", 29},    {"MH5", 30},    {"VT4", 31},     {"SF2", 32},    {"GH2", 33},    {"GH5", 36},
      {"0", 0},       {"37", 0},      {"Q0", 0},       {"Q37", 0},     {"Q", 0},       {"Q_", 0},
      {"qq1", 0},     {"item", 0},    {"Q 1", 0},      {"Q1a", 0},     {"PF11", 0},    {"PF0", 0},
      {"RP5", 0},     {"GH6", 0},     {"id", 0},       {"", 0},        {"001", 0},     {"1.0", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ItemNamed(c.Name), c.Item) << '"' << c.Name << '"';
}

TEST(ItemNames, EachScaleItemNameFindsItsItem) {
  for (int item = 1; item <= 36; ++item) EXPECT_EQ(ItemNamed(ScaleItemName(item)), item);
}

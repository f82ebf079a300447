// Header names that find an item, and ones that do not.
#include <gtest/gtest.h>

#include "scoring/item_names.h"
#include "text/text_encoding.h"

namespace {

struct TCase {
  const char* Name;
  TNaming Naming;
  int Value;  // the item, or for a bare number the number
};

int ValueOf(const TItemName& name) { return name.Naming == TNaming::Number ? name.Number : name.Item; }

}  // namespace

TEST(ItemNames, NumbersFormNumberingAndScaleItemNames) {
  using enum TNaming;
  const TCase cases[] = {
      // Bare numbers: items 1..36, or under the form's numbering its questions.
      {"1", Number, 1}, {"36", Number, 36}, {"01", Number, 1}, {"Q1", Number, 1}, {"q_1", Number, 1},
      {"i7", Number, 7}, {"I_7", Number, 7}, {"item36", Number, 36}, {"ITEM_12", Number, 12}, {" Q5 ", Number, 5},
      {"\tq9\t", Number, 9}, {"Q 1", Number, 1}, {"В1", Number, 1}, {"в36", Number, 36}, {"Вопрос 7", Number, 7},
      {"ВОПРОС_10", Number, 10},
      // The form's sub-letters, Latin and Cyrillic, any case, with separators.
      {"Q3a", Lettered, 3}, {"q3_a", Lettered, 3}, {"3.а", Lettered, 3}, {"В3а", Lettered, 3},
      {"Вопрос 3а", Lettered, 3}, {"Q3J", Lettered, 12}, {"3к", Lettered, 12}, {"3К", Lettered, 12},
      {"Q4a", Lettered, 13}, {"4г", Lettered, 16}, {"5в", Lettered, 19}, {"Q5c", Lettered, 19},
      {"9а", Lettered, 23}, {"Q9i", Lettered, 31}, {"9и", Lettered, 31}, {"11а", Lettered, 33},
      {"Q11d", Lettered, 36}, {"11 г", Lettered, 36}, {"3е", Lettered, 8}, {"3e", Lettered, 7},
      // Scale item names.
      {"GH1", Scale, 1}, {"ht", Scale, 2}, {"PF01", Scale, 3}, {"PF1", Scale, 3}, {"pf10", Scale, 12},
      {"PF09", Scale, 11}, {"RP1", Scale, 13}, {"RP4", Scale, 16}, {"RE1", Scale, 17}, {"RE3", Scale, 19},
      {"SF1", Scale, 20}, {"BP1", Scale, 21}, {"BP2", Scale, 22}, {"VT1", Scale, 23}, {"MH1", Scale, 24},
      {"MH2", Scale, 25}, {"MH3", Scale, 26}, {"VT2", Scale, 27}, {"MH4", Scale, 28}, {"VT3", Scale, 29},
      {"MH5", Scale, 30}, {"VT4", Scale, 31}, {"SF2", Scale, 32}, {"GH2", Scale, 33}, {"GH5", Scale, 36},
      // No item's name.
      {"0", None, 0}, {"37", None, 0}, {"Q0", None, 0}, {"Q37", None, 0}, {"Q", None, 0}, {"Q_", None, 0},
      {"qq1", None, 0}, {"item", None, 0}, {"Q1a", None, 0}, {"6а", None, 0}, {"3л", None, 0}, {"3й", None, 0},
      {"3k", None, 0}, {"4д", None, 0}, {"5г", None, 0}, {"9к", None, 0}, {"11д", None, 0}, {"3ab", None, 0},
      {"_3a", None, 0}, {"B3a", None, 0}, {"PF11", None, 0}, {"PF0", None, 0}, {"RP5", None, 0},
      {"GH6", None, 0}, {"id", None, 0}, {"", None, 0}, {"001", None, 0}, {"1.0", None, 0},
      {"Вопрос", None, 0}, {"Q12345678901", None, 0},
  };
  for (const TCase& c : cases) {
    const TItemName name = ParseItemName(c.Name);
    EXPECT_EQ(name.Naming, c.Naming) << '"' << c.Name << '"';
    EXPECT_EQ(ValueOf(name), c.Value) << '"' << c.Name << '"';
  }
}

TEST(ItemNames, EachItemIsFoundByEveryNameItHas) {
  for (int item = 1; item <= 36; ++item) {
    EXPECT_EQ(ParseItemName(ScaleItemName(item)).Item, item);
    const std::string form = FormLabel(item);
    const TItemName byForm = ParseItemName(form);
    EXPECT_EQ(byForm.Naming == TNaming::Number ? FormItem(byForm.Number, 0) : byForm.Item, item) << form;
  }
  EXPECT_EQ(FormLabel(1), "1");
  EXPECT_EQ(FormLabel(12), "3к");
  EXPECT_EQ(FormLabel(20), "6");
  EXPECT_EQ(FormLabel(36), "11г");
}

TEST(ItemNames, TextIsUtf8OnlyWhereTheWholeOfItIs) {
  const struct {
    std::string Text;
    bool Utf8;
  } cases[] = {
      {"Q3", true}, {"", true}, {"3а", true}, {"Вопрос 3а", true}, {"\xF0\x9F\x98\x80", true},
      // A Windows-1251 letter at the end begins a sequence it never finishes.
      {"3\xE0", false}, {"Q3\xEA", false}, {"q3_\xE1", false}, {"\xC2", false},
      // Overlong forms, a surrogate, past U+10FFFF, a stray continuation.
      {"\xC0\xAF", false}, {"\xE0\x80\xAF", false}, {"\xED\xA0\x80", false}, {"\xF4\x90\x80\x80", false},
      {"\x80", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(IsUtf8(c.Text), c.Utf8);
    EXPECT_EQ(Readable(c.Text) == c.Text, c.Utf8);
  }
  EXPECT_EQ(Readable("3\xE0"), "3а");
}

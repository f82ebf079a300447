// Header names that find an item, and ones that do not; whole headers'
// namings, and the items named one by one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "header/item_naming.h"
#include "scoring/item_names.h"
#include "scoring/items.h"
#include "text/text_encoding.h"

namespace {

struct TCase {
  const char* Name;
  TNaming Naming;
  int Value;  // the item, or for a bare number the number
};

// Collapses a parse to one number to compare: a bare number gives its Number field (so "Q5"
// compares as 5), every other naming gives its Item field, which the table expects to be 0 for a
// name that finds no item.
int ValueOf(const TItemName& name) { return name.Naming == TNaming::Number ? name.Number : name.Item; }

}  // namespace

// Each name is parsed on its own, with no header around it, so the table shows the rule for one
// name.
TEST(ItemNames, NumbersFormNumberingAndScaleItemNames) {
  using enum TNaming;
  // Sub-letters count from the question's first item. Cyrillic е is the sixth letter, so "3е" is
  // item 3+5=8, while Latin e is the fifth, so "3e" is item 7. Latin j ends question 3 at item 12,
  // so "3k" finds nothing. "01" is accepted, but "001" is not.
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
  // The quoted name in each failure message shows which case broke, blanks and tabs included.
  for (const TCase& c : cases) {
    const TItemName name = ParseItemName(c.Name);
    EXPECT_EQ(name.Naming, c.Naming) << '"' << c.Name << '"';
    EXPECT_EQ(ValueOf(name), c.Value) << '"' << c.Name << '"';
  }
}

// Both names an item can be written with, its scale name and the form's label, must parse back to
// that same item.
TEST(ItemNames, EachItemIsFoundByEveryNameItHas) {
  for (int item = 1; item <= 36; ++item) {
    // A scale name parses with its item already set, so the test reads .Item directly.
    EXPECT_EQ(ParseItemName(ScaleItemName(item)).Item, item);
    const std::string form = FormLabel(item);
    const TItemName byForm = ParseItemName(form);
    // A label without a sub-letter, such as FormLabel(20) == "6", parses as the bare question
    // number. FormItem(6, 0) must then turn it back into item 20. A lettered label like "3к"
    // already carries its item.
    EXPECT_EQ(byForm.Naming == TNaming::Number ? FormItem(byForm.Number, 0) : byForm.Item, item) << form;
  }
  // These fixed labels pin the numbering: item 12 is the last sub-item of question 3, and item 36
  // is 11г.
  EXPECT_EQ(FormLabel(1), "1");
  EXPECT_EQ(FormLabel(12), "3к");
  EXPECT_EQ(FormLabel(20), "6");
  EXPECT_EQ(FormLabel(36), "11г");
}

// Readable must return its input unchanged exactly when the whole of it is valid UTF-8, so the two
// checks in the loop agree case by case.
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
  // A label that is not UTF-8 comes back as the UTF-8 label it was meant as.
  EXPECT_EQ(Readable("3\xE0"), "3а");
}

namespace {

// The form's own numbering of item 1..36, Latin sub-letters: 1, 2, 3a ... 3j, 4a, ...
std::string FormNumber(int item, bool cyrillic = false) {
  // If Cyrillic is asked for, or the label is just the question's digits with no sub-letter,
  // FormLabel's text is already the answer.
  const std::string label = FormLabel(item);  // with a Cyrillic sub-letter
  if (cyrillic || label.size() == std::to_string(QuestionOf(item)).size()) return label;
  const std::string digits = std::to_string(QuestionOf(item));
  // The Latin letter is the item's distance from its question's first sub-item. With item 3 as 3a,
  // item 12 gives 'a' + 9 = 'j', so the result is "3j".
  return digits + static_cast<char>('a' + (item - FormItem(QuestionOf(item), 1)));
}

// A header of `others` around the 36 item names `name(item)` makes, the
// others first, between and last; and the item each column should be.
struct THeaderCase {
  // The header's column names, in order.
  std::vector<std::string> Names;
  // Parallel to Names: 0 for a column that is no item, otherwise the item it must be read as.
  std::vector<int> ItemOf;
};

// Builds 40 columns: one of `others` before items 1, 20 and 36, and its last entry at the end. The
// names are generated by `name`, so every naming below is checked inside the same surrounding
// columns.
template <typename TName>
THeaderCase Mixed(TName name, const std::vector<std::string>& others = {"id", "Age", "visit2", "sex"}) {
  THeaderCase header;
  for (int item = 1; item <= 36; ++item) {
    if (item == 1 || item == 20 || item == 36) {
      // The index is item modulo the size of `others`. With the four defaults this gives "Age"
      // before item 1 and "id" before both 20 and 36, so a repeated non-item column must not be
      // taken as a problem.
      header.Names.push_back(others[static_cast<std::size_t>(item % others.size())]);
      header.ItemOf.push_back(0);
    }
    header.Names.push_back(name(item));
    header.ItemOf.push_back(item);
  }
  // A trailing non-item column checks that reading does not stop at the last item.
  header.Names.push_back(others.back());
  header.ItemOf.push_back(0);
  return header;
}

// Uppercases ASCII letters only; the bytes of a multi-byte UTF-8 letter are left as they are.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return text;
}

// Index 0 is empty so the array can be indexed by item number 1..36. HT has no number, so it has
// nothing to pad.
const std::array<const char*, 37> PaddedScaleNames = {
    "",     "GH01", "HT",   "PF01", "PF02", "PF03", "PF04", "PF05", "PF06", "PF07", "PF08", "PF09", "PF10",
    "RP01", "RP02", "RP03", "RP04", "RE01", "RE02", "RE03", "SF01", "BP01", "BP02", "VT01", "MH01", "MH02",
    "MH03", "VT02", "MH04", "VT03", "MH05", "VT04", "SF02", "GH02", "GH03", "GH04", "GH05"};

}  // namespace

// For every naming, the whole header must map each item column to its item and every other column
// to 0, with no problems reported.
TEST(HeaderNamings, EachNamingInAnyCaseAmongOtherColumns) {
  using std::to_string;
  // Name is only the trace label, showing one item's column; Item builds the column name for item
  // i.
  const struct {
    const char* Name;
    std::function<std::string(int)> Item;
  } namings[] = {
      // The form's numbering behind a prefix the same for all 36.
      {"sf36_q3a", [](int i) { return "sf36_q" + FormNumber(i); }},
      {"SF36_Q3A", [](int i) { return Upper("sf36_q" + FormNumber(i)); }},
      {"SF36.Q3a", [](int i) { return "SF36.Q" + FormNumber(i); }},
      {"sf_q3a", [](int i) { return "sf_q" + FormNumber(i); }},
      {"Sf36_3a", [](int i) { return "Sf36_" + FormNumber(i); }},
      {"web-3.a", [](int i) {
         // A dot goes between the digits and the sub-letter only when there is a letter: item 1
         // gives "web-1", item 12 gives "web-3.j".
         const std::string number = FormNumber(i), digits = to_string(QuestionOf(i));
         return "web-" + digits + (number.size() > digits.size() ? "." + number.substr(digits.size()) : "");
       }},
      {"SF36_В3а", [](int i) { return "SF36_В" + FormNumber(i, true); }},
      // An item number 1-36 behind one: sf1 is item 1, not SF1.
      {"sf1", [](int i) { return "sf" + to_string(i); }},
      {"SF1", [](int i) { return "SF" + to_string(i); }},
      {"sf36_1", [](int i) { return "sf36_" + to_string(i); }},
      {"SF36-01", [](int i) { return std::string(i < 10 ? "SF36-0" : "SF36-") + to_string(i); }},
      {"Item1", [](int i) { return "Item" + to_string(i); }},
      {"x.item_1", [](int i) { return "x.item_" + to_string(i); }},
      // The scale item names zero-padded for every scale, or not, or both.
      {"GH01", [](int i) { return std::string(PaddedScaleNames[static_cast<std::size_t>(i)]); }},
      {"gh01", [](int i) { return FoldedCase(PaddedScaleNames[static_cast<std::size_t>(i)]); }},
      {"GH01 and GH2", [](int i) { return std::string(i % 2 ? PaddedScaleNames[static_cast<std::size_t>(i)] : ScaleItemName(i)); }},
      {"sf36_gh01", [](int i) { return "sf36_" + FoldedCase(PaddedScaleNames[static_cast<std::size_t>(i)]); }},
  };
  for (const auto& naming : namings) {
    SCOPED_TRACE(naming.Name);
    const THeaderCase header = Mixed(naming.Item);
    const TItemNaming read = NameItems(header.Names, {});
    // The problem list is compared with an empty vector, so a warning would fail the test as well.
    EXPECT_EQ(read.Problems, std::vector<std::string>{});
    EXPECT_EQ(read.ItemOf, header.ItemOf);
    // Item 2 may be left out.
    THeaderCase without = header;
    // The column position of item 2 is found and erased from both vectors, which keeps Names and
    // ItemOf aligned. The rest must then still map without it.
    const auto two = std::find(without.ItemOf.begin(), without.ItemOf.end(), 2) - without.ItemOf.begin();
    without.Names.erase(without.Names.begin() + two);
    without.ItemOf.erase(without.ItemOf.begin() + two);
    EXPECT_EQ(NameItems(without.Names, {}).ItemOf, without.ItemOf);
  }
}

TEST(HeaderNamings, TwoColumnsForOneItemAreRefusedNamingBoth) {
  const struct {
    const char* Name;
    std::vector<std::string> Extra;
    std::string Problem;
  } cases[] = {
      {"the same name in another case", {"SF36_Q3A"}, "item 3а (PF01) is in more than one column: \"sf36_q3a\" \"SF36_Q3A\""},
      {"the prefix's reading twice", {"sf36_q11D"}, "item 11г (GH5) is in more than one column: \"sf36_q11d\" \"sf36_q11D\""},
  };
  // Each case appends one extra column at the end. Exactly one problem is expected; it names the
  // item by its form label and scale name and quotes both columns in header order.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    THeaderCase header = Mixed([](int i) { return "sf36_q" + FormNumber(i); });
    header.Names.insert(header.Names.end(), c.Extra.begin(), c.Extra.end());
    EXPECT_EQ(NameItems(header.Names, {}).Problems, std::vector<std::string>{c.Problem});
  }
  // Padded and not, and a prefix's item number twice.
  THeaderCase scales = Mixed([](int i) { return std::string(PaddedScaleNames[static_cast<std::size_t>(i)]); });
  // "GH1" is item 1 again, unpadded, while "GH01" already names it.
  scales.Names.push_back("GH1");
  EXPECT_EQ(NameItems(scales.Names, {}).Problems,
            std::vector<std::string>{"item 1 (GH1) is in more than one column: \"GH01\" \"GH1\""});
  THeaderCase numbers = Mixed([](int i) { return "sf" + std::to_string(i); });
  // "SF7" differs from "sf7" only in case, so both are item 7 (PF05).
  numbers.Names.push_back("SF7");
  EXPECT_EQ(NameItems(numbers.Names, {}).Problems,
            std::vector<std::string>{"item 7 (PF05) is in more than one column: \"sf7\" \"SF7\""});
  // Two prefixes that each name every item: which is meant is not guessed.
  std::vector<std::string> visits;
  // 72 columns: t1_q1..t1_q36, then t2_q1..t2_q36. Either prefix alone would name all 36 items.
  for (const std::string visit : {"t1_q", "t2_q"})
    for (int item = 1; item <= 36; ++item) visits.push_back(visit + std::to_string(item));
  const TItemNaming twice = NameItems(visits, {});
  EXPECT_EQ(twice.Problems,
            std::vector<std::string>{"the header names every item behind more than one prefix: \"t1_\" (\"t1_q1\", ...), "
                                     "\"t2_\" (\"t2_q1\", ...): give --items to say which columns are the items"});
  // On this refusal no column is mapped at all, rather than one prefix being picked.
  EXPECT_EQ(twice.ItemOf, std::vector<int>(72, 0));
  // Two help lines; the second one points to --items.
  ASSERT_EQ(twice.Help.size(), 2u);
  EXPECT_TRUE(twice.Help[1].starts_with("to name the items yourself, give --items A,B,...")) << twice.Help[1];
}

TEST(HeaderNamings, TheItemsNamedOneByOne) {
  // Names no rule knows, in another order, another case, item 2 left out.
  std::vector<std::string> items, names = {"код"};
  // --items gives item i the name "Вопр" followed by 37-i, so item 1 is "Вопр36". Item 2 gets an
  // empty name, meaning the file lacks it.
  for (int item = 1; item <= 36; ++item) items.push_back(item == 2 ? "" : "Вопр" + std::to_string(37 - item));
  // The header lists the same names uppercased and in reverse item order. Matching must therefore
  // ignore Cyrillic case and go by name, not position.
  for (int item = 36; item >= 1; --item)
    if (item != 2) names.push_back("ВОПР" + std::to_string(37 - item));
  // "Q1" would parse as item 1 by rule, but once --items is given, only the listed names count.
  names.push_back("Q1");
  const TItemNaming read = NameItems(names, items);
  EXPECT_EQ(read.Problems, std::vector<std::string>{});
  std::vector<int> expected = {0};
  for (int item = 36; item >= 1; --item)
    if (item != 2) expected.push_back(item);
  expected.push_back(0);  // named as an item would be, but --items names the items
  EXPECT_EQ(read.ItemOf, expected);

  // A copy of the --items list with item `item`'s name replaced.
  const auto with = [&](int item, const std::string& name) {
    std::vector<std::string> changed = items;
    changed[static_cast<std::size_t>(item - 1)] = name;
    return changed;
  };
  const struct {
    const char* Name;
    std::vector<std::string> Items;
    std::string Problem;
  } refused[] = {
      {"a name the header lacks", with(5, "Вопр99"), "--items names \"Вопр99\" for item 5 (PF03): no column of the header has that name"},
      {"one column for two items", with(5, "вопр36"), "--items names \"вопр36\" for item 1 (GH1) and for item 5 (PF03)"},
      {"35 names", std::vector<std::string>(items.begin(), items.end() - 1),
       "--items gives 35 names: it takes 36, in the form's order, an empty one for an item the file lacks"},
  };
  // Each refusal yields that one problem only. "вопр36" matches item 1's "Вопр36" in another case,
  // so item 1 is reported first.
  for (const auto& c : refused) {
    SCOPED_TRACE(c.Name);
    const TItemNaming naming = NameItems(names, c.Items);
    EXPECT_EQ(naming.Problems, std::vector<std::string>{c.Problem});
  }
  // Now item 1's name matches two header columns, which differ only in case.
  names.push_back("вопр36");
  EXPECT_EQ(NameItems(names, items).Problems,
            std::vector<std::string>{"item 1 (GH1) is in more than one column: \"ВОПР36\" \"вопр36\""});
}

// The "frage N" names fit no rule, because of their blank, so every item goes missing.
TEST(HeaderNamings, ANamingThatFitsNothingSaysWhatLookedLikeItems) {
  std::vector<std::string> names = {"id"};
  for (int item = 1; item <= 36; ++item) names.push_back("frage " + std::to_string(item));
  // "x3a" ends as the form's 3a does, so the help lists it as a near match.
  names.push_back("x3a");
  const TItemNaming read = NameItems(names, {});
  ASSERT_EQ(read.Problems.size(), 1u);
  // Item 2 is absent from the missing list, as a header is allowed to lack it.
  EXPECT_TRUE(read.Problems[0].starts_with("no column for item 1 (GH1), 3 (PF01), 4 (PF02)")) << read.Problems[0];
  // The six help lines are checked in order, from what was seen to how to give --items.
  ASSERT_EQ(read.Help.size(), 6u);
  EXPECT_EQ(read.Help[0], "no column of the header names an item");
  EXPECT_TRUE(read.Help[1].starts_with("names seen: \"id\", \"frage 1\", \"frage 2\"")) << read.Help[1];
  EXPECT_TRUE(read.Help[2].starts_with("accepted names: the item number 1 to 36")) << read.Help[2];
  // "x3a": the form's 3a behind "x"; "frage 1" has a blank, which no prefix holds.
  EXPECT_EQ(read.Help[3], "columns whose names end as an item's: \"x3a\"");
  EXPECT_TRUE(read.Help[4].starts_with("also accepted: any of those behind a prefix of letters, digits, _, . or -"));
  EXPECT_EQ(read.Help[5],
            "to name the items yourself, give --items A,B,... (36 names in the form's order, an empty one for an item "
            "the file lacks: --items GH1,,PF1,...) or --items @FILE (a file of the 36 names, one a line)");
}

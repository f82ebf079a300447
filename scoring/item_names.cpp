#include "scoring/item_names.h"

#include <array>

#include "scoring/items.h"
#include "text/text.h"
#include "text/text_encoding.h"

namespace {

constexpr std::array<std::string_view, ItemCount + 1> ScaleNames = {
    "",     "GH1",  "HT",   "PF01", "PF02", "PF03", "PF04", "PF05", "PF06", "PF07",
    "PF08", "PF09", "PF10", "RP1",  "RP2",  "RP3",  "RP4",  "RE1",  "RE2",  "RE3",
    "SF1",  "BP1",  "BP2",  "VT1",  "MH1",  "MH2",  "MH3",  "VT2",  "MH4",  "VT3",
    "MH5",  "VT4",  "SF2",  "GH2",  "GH3",  "GH4",  "GH5"};

// The form's sub-letters in order, small; Latin ones stand for the same places.
constexpr std::array<std::string_view, 10> CyrillicLetters = {"а", "б", "в", "г", "д", "е", "ж", "з", "и", "к"};
constexpr std::string_view LatinLetters = "abcdefghij";

// Longer prefixes first, so that "item7" is not read as "i" and "tem7".
constexpr std::array<std::string_view, 6> Prefixes = {"item", "вопрос", "q", "i", "в", ""};

void SkipSeparators(std::string_view& text) {
  while (!text.empty() && (text[0] == ' ' || text[0] == '_' || text[0] == '.' || text[0] == '-')) text.remove_prefix(1);
}

// The sub-letter's place 1..10, when `text` is one letter and nothing else; 0 otherwise.
int SubLetter(std::string_view text) {
  if (text.size() == 1 && LatinLetters.find(text[0]) != std::string_view::npos)
    return static_cast<int>(LatinLetters.find(text[0])) + 1;
  for (std::size_t k = 0; k < CyrillicLetters.size(); ++k)
    if (text == CyrillicLetters[k]) return static_cast<int>(k) + 1;
  return 0;
}

// After the prefix: a number of one or two digits ("01" as good as "1"),
// then perhaps a sub-letter, separators allowed between.
TItemName Numbered(std::string_view rest) {
  std::size_t digits = 0;
  int number = 0;
  while (digits < rest.size() && digits <= 2 && rest[digits] >= '0' && rest[digits] <= '9')
    number = 10 * number + (rest[digits++] - '0');
  if (digits == 0 || digits > 2) return {};
  rest.remove_prefix(digits);
  SkipSeparators(rest);
  if (rest.empty()) return number >= 1 && number <= ItemCount ? TItemName{TNaming::Number, 0, number} : TItemName{};
  const int letter = SubLetter(rest);
  const int item = letter == 0 ? 0 : FormItem(number, letter);
  return item == 0 ? TItemName{} : TItemName{TNaming::Lettered, item, 0};
}

int SubItemCount(int question) {
  int count = 0;
  for (int item = 1; item <= ItemCount; ++item) count += QuestionOf(item) == question;
  return count;
}

// The value of one or two digits, or 0 where `digits` is not that.
int Place(std::string_view digits) {
  if (digits.empty() || digits.size() > 2) return 0;
  int place = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    place = 10 * place + (c - '0');
  }
  return place;
}

// A scale's two letters and the item's place in it, zero-padded or not
// ("GH01" as good as "GH1"), or HT; 0 for none.
int ScaleItem(std::string_view name) {
  if (name == "ht") return TransitionItem;
  const int place = name.size() > 2 ? Place(name.substr(2)) : 0;
  if (place == 0) return 0;
  for (int item = 1; item <= ItemCount; ++item) {
    const std::string_view scale = ScaleNames[item];
    if (scale.size() > 2 && EqualIgnoringCase(scale.substr(0, 2), name.substr(0, 2)) && Place(scale.substr(2)) == place)
      return item;
  }
  return 0;
}

}  // namespace

std::string_view ScaleItemName(int item) { return ScaleNames[item]; }

int FormItem(int question, int subItem) {
  const int count = SubItemCount(question);
  if (count == 0 || subItem > count || (subItem == 0) != (count == 1)) return 0;
  for (int item = 1; item <= ItemCount; ++item)
    if (QuestionOf(item) == question) return item + (subItem == 0 ? 0 : subItem - 1);
  return 0;
}

std::string FormLabel(int item) {
  const int question = QuestionOf(item);
  std::string label = std::to_string(question);
  if (SubItemCount(question) > 1) label += CyrillicLetters[static_cast<std::size_t>(item - FormItem(question, 1))];
  return label;
}

TItemName ParseItemName(std::string_view header) { return ParseFoldedItemName(FoldedCase(Trimmed(header))); }

TItemName ParseFoldedItemName(std::string_view name) {
  if (const int item = ScaleItem(name); item != 0) return {TNaming::Scale, item, 0};
  for (std::string_view prefix : Prefixes) {
    if (!std::string_view(name).starts_with(prefix)) continue;
    std::string_view rest = std::string_view(name).substr(prefix.size());
    if (!prefix.empty()) SkipSeparators(rest);
    if (const TItemName parsed = Numbered(rest); parsed.Naming != TNaming::None) return parsed;
  }
  return {};
}

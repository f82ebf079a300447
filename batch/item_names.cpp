/*
 * Maps a header cell to an SF-36 item number. ItemNamed trims the cell, then tries a bare or
 * prefixed number, then the names in ScaleNames, then PF with one digit; case is ignored for ASCII
 * letters only.
 */
#include "batch/item_names.h"

#include <array>

#include "scoring/items.h"

namespace {

// Slot i holds item i's name, and slot 0 is empty so item numbers index directly.
constexpr std::array<std::string_view, ItemCount + 1> ScaleNames = {
    "",     "GH1",  "HT",   "PF01", "PF02", "PF03", "PF04", "PF05", "PF06", "PF07",
    "PF08", "PF09", "PF10", "RP1",  "RP2",  "RP3",  "RP4",  "RE1",  "RE2",  "RE3",
    "SF1",  "BP1",  "BP2",  "VT1",  "MH1",  "MH2",  "MH3",  "VT2",  "MH4",  "VT3",
    "MH5",  "VT4",  "SF2",  "GH2",  "GH3",  "GH4",  "GH5"};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// One or two digits, "01" as good as "1"; 0 for anything else.
int SmallNumber(std::string_view digits) {
  // Allowing at most two digits keeps the value below 100 and makes "007" no number.
  if (digits.empty() || digits.size() > 2) return 0;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    n = 10 * n + (c - '0');
  }
  return n;
}

int NumberedItem(std::string_view name) {
  // Each prefix is tried in turn until one leaves a number 1..36. An underscore may follow a
  // prefix, so "q_12" gives 12, and the empty prefix takes a bare "7".
  for (std::string_view prefix : {"item", "q", "i", ""}) {
    if (!StartsWithIgnoringCase(name, prefix)) continue;
    std::string_view rest = name.substr(prefix.size());
    if (!prefix.empty() && rest.starts_with('_')) rest.remove_prefix(1);
    const int item = SmallNumber(rest);
    if (item >= 1 && item <= ItemCount) return item;
  }
  return 0;
}

}  // namespace

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view ScaleItemName(int item) { return ScaleNames[item]; }

int ItemNamed(std::string_view header) {
  const std::string_view name = Trimmed(header);
  if (const int item = NumberedItem(name)) return item;
  for (int item = 1; item <= ItemCount; ++item)
    if (EqualIgnoringCase(name, ScaleNames[item])) return item;
  // PF1 ... PF9 as well as PF01 ... PF09.
  if (StartsWithIgnoringCase(name, "PF") && name.size() == 3) {
    const int n = SmallNumber(name.substr(2));
    // PF1 gives 2 + 1 = 3, the item PF01 names; PF0 gives 0 and falls through.
    if (n >= 1) return 2 + n;
  }
  return 0;
}

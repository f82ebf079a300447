#include "header/item_naming.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/messages.h"
#include "scoring/item_names.h"
#include "scoring/items.h"
#include "text/text.h"
#include "text/text_encoding.h"

namespace {

constexpr const char* AcceptedNames = Marked(
    "accepted names: the item number 1 to 36 in form order (7, Q7, q_7, item7, В7, Вопрос 7); "
    "the form's numbering 1, 2, 3а-3к, 4а-4г, 5а-5в, 6, 7, 8, 9а-9и, 10, 11а-11г, with Latin "
    "sub-letters a-j as well (Q3a, q3_a, 3.а, В3а, Вопрос 3а); the scale item names GH1, HT, "
    "PF01-PF10, RP1-RP4, RE1-RE3, SF1, BP1, BP2, VT1, MH1, MH2, MH3, VT2, MH4, VT3, MH5, VT4, SF2, GH2-GH5");
constexpr const char* AlsoAccepted = Marked(
    "also accepted: any of those behind a prefix of letters, digits, _, . or - that is the same for all 36 "
    "(sf36_q3a, SF36.Q3a, sf_q3a, sf36_3a; sf1 ... sf36, sf36_1 ... sf36_36), and the scale item names "
    "zero-padded for every scale (GH01-GH05, RP01-RP04, RE01-RE03, SF01, SF02, BP01, BP02, VT01-VT04, MH01-MH05)");
constexpr const char* ItemsOption = Marked(
    "to name the items yourself, give --items A,B,... (36 names in the form's order, an empty one for an "
    "item the file lacks: --items GH1,,PF1,...) or --items @FILE (a file of the 36 names, one a line)");

// The longest end of a name that names an item behind a prefix ("вопрос_11 г").
constexpr std::size_t LongestTail = 24;
constexpr std::size_t NoColumn = static_cast<std::size_t>(-1);
constexpr int ItemsNamed = ItemCount - 1;
constexpr std::size_t MostPrefixesShown = 5;  // every item but the transition item, which may be left out

struct THit {
  std::size_t Column;
  TItemName Name;
};

// The end of a column's name read as an item's, behind the name's first Length bytes.
struct TPrefixHit {
  std::size_t Column, Length;
  TItemName Name;
};

// The columns read as items behind one prefix ("" for none), and the items they name.
struct TReading {
  std::string Prefix;
  std::vector<THit> Hits;
  std::vector<std::pair<std::size_t, int>> Items;  // column, item
  std::array<std::vector<std::size_t>, ItemCount + 1> ColumnsOf;
  std::size_t Lettered = NoColumn;  // the first column with a sub-letter
  std::size_t Clash = NoColumn;     // the first bare number beside it
  int Found = 0;
};

// Once a column has a sub-letter, a bare number is a question of the form:
// item numbers beside it would be read wrongly, so they are a clash.
void Resolve(TReading& reading) {
  for (const THit& hit : reading.Hits)
    if (hit.Name.Naming == TNaming::Lettered && reading.Lettered == NoColumn) reading.Lettered = hit.Column;
  for (const THit& hit : reading.Hits) {
    const bool number = hit.Name.Naming == TNaming::Number;
    int item = hit.Name.Item;
    if (number) item = reading.Lettered != NoColumn ? FormItem(hit.Name.Number, 0) : hit.Name.Number;
    if (number && item == 0 && reading.Clash == NoColumn) reading.Clash = hit.Column;
    if (item == 0) continue;
    reading.Items.emplace_back(hit.Column, item);
    reading.ColumnsOf[static_cast<std::size_t>(item)].push_back(hit.Column);
  }
  for (int item = 1; item <= ItemCount; ++item)
    reading.Found += item != TransitionItem && !reading.ColumnsOf[static_cast<std::size_t>(item)].empty();
}

bool Covers(const TReading& reading) { return reading.Found == ItemsNamed; }
// Whether it names more items than it lacks: the header's numbering, with some items missing.
bool Fits(const TReading& reading) { return reading.Found > ItemsNamed - reading.Found; }

// The header's names, or some of them, enough to recognise them by, told
// by `pattern`.
std::string NamesList(const char* pattern, const std::vector<std::string>& names,
                      const std::vector<std::size_t>& columns) {
  constexpr std::size_t shown = 40;
  std::string seen;
  for (std::size_t i = 0; i < columns.size() && i < shown; ++i) {
    if (i > 0) seen += ", ";
    seen += Quoted(names[columns[i]]);
  }
  if (columns.empty()) seen = Tr("none");
  if (columns.size() > shown) seen = Tr("%s and %s more", {seen, std::to_string(columns.size() - shown)});
  return Tr(pattern, {seen});
}

std::string NamesSeen(const std::vector<std::string>& names) {
  std::vector<std::size_t> all(names.size());
  for (std::size_t column = 0; column < names.size(); ++column) all[column] = column;
  return NamesList(Marked("names seen: %s"), names, all);
}

std::string NumberingSeen(const TReading& reading) {
  const std::string behind = reading.Prefix.empty() ? "" : Tr(" behind the prefix %s", {Quoted(reading.Prefix)});
  if (reading.Lettered != NoColumn) return Tr("the header reads as the form's numbering (3а, Q3a, ...)") + behind;
  int numbers = 0, scales = 0;
  for (const THit& hit : reading.Hits) {
    numbers += hit.Name.Naming == TNaming::Number;
    scales += hit.Name.Naming == TNaming::Scale;
  }
  if (numbers == 0 && scales == 0) return Tr("no column of the header names an item");
  return (numbers >= scales ? Tr("the header reads as item numbers 1 to 36 in form order")
                            : Tr("the header reads as scale item names (GH1, PF01, ...)")) +
         behind;
}

std::string InMoreThanOneColumn(const std::string& label, const std::vector<std::size_t>& columns,
                                const std::vector<std::string>& names) {
  std::string quoted;
  for (std::size_t column : columns) quoted += ' ' + Quoted(names[column]);
  return Tr("item %s is in more than one column:%s", {label, quoted});
}

std::string ItemLabel(int item, bool form) {
  return (form ? FormLabel(item) : std::to_string(item)) + " (" + std::string(ScaleItemName(item)) + ')';
}

// The items as `reading` names them, and what is wrong with that; `fits`:
// whether it names enough of them to be the header's numbering, or else
// what looked like items and the other ways are told.
TItemNaming Named(const TReading& reading, const std::vector<std::string>& names, bool fits,
                  const std::vector<std::size_t>& likeItems) {
  TItemNaming naming;
  naming.ItemOf.assign(names.size(), 0);
  for (const auto& [column, item] : reading.Items) naming.ItemOf[column] = item;
  const bool form = reading.Lettered != NoColumn;
  std::string missing;
  for (int item = 1; item <= ItemCount; ++item) {
    const std::vector<std::size_t>& columns = reading.ColumnsOf[static_cast<std::size_t>(item)];
    if (columns.empty() && item != TransitionItem) missing += (missing.empty() ? "" : ", ") + ItemLabel(item, form);
    if (columns.size() > 1) naming.Problems.push_back(InMoreThanOneColumn(ItemLabel(item, form), columns, names));
  }
  const bool clash = reading.Clash != NoColumn;
  if (clash) {
    naming.Problems.insert(naming.Problems.begin(),
                           Tr("the header mixes the form's numbering (%s) with item numbers (%s): name every item one way",
                              {Quoted(names[reading.Lettered]), Quoted(names[reading.Clash])}));
  } else if (!missing.empty()) {
    naming.Problems.insert(naming.Problems.begin(), Tr("no column for item %s", {missing}));
  }
  if (!clash && missing.empty()) return naming;
  naming.Help = {NumberingSeen(reading), NamesSeen(names), Tr(AcceptedNames)};
  if (!fits) {
    naming.Help.push_back(NamesList(Marked("columns whose names end as an item's: %s"), names, likeItems));
    naming.Help.push_back(Tr(AlsoAccepted));
    naming.Help.push_back(Tr(ItemsOption));
  }
  return naming;
}

// How many bytes at the start of `name` may make a prefix.
std::size_t PrefixLength(std::string_view name) {
  std::size_t length = 0;
  while (length < name.size()) {
    const auto c = static_cast<unsigned char>(name[length]);
    const bool allowed = c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
                         c == '-';
    if (!allowed) break;
    ++length;
  }
  return length;
}

// The columns --items names, each found by its name as items are.
TItemNaming NamedByList(const std::vector<std::string>& names, std::span<const std::string> items) {
  TItemNaming naming;
  naming.ItemOf.assign(names.size(), 0);
  if (items.size() != static_cast<std::size_t>(ItemCount)) {
    const std::string given = std::to_string(items.size());
    naming.Problems.push_back(
        items.size() == 1
            ? Tr("--items gives %s name: it takes 36, in the form's order, an empty one for an item the file lacks",
                 {given})
            : Tr("--items gives %s names: it takes 36, in the form's order, an empty one for an item the file lacks",
                 {given}));
    return naming;
  }
  std::vector<std::string> folded;
  for (const std::string& name : names) folded.push_back(FoldedCase(Trimmed(name)));
  for (int item = 1; item <= ItemCount; ++item) {
    const std::string& given = items[static_cast<std::size_t>(item - 1)];
    const std::string wanted = FoldedCase(Trimmed(given));
    if (wanted.empty()) continue;
    std::vector<std::size_t> columns;
    for (std::size_t column = 0; column < names.size(); ++column)
      if (folded[column] == wanted) columns.push_back(column);
    const std::string label = ItemLabel(item, false);
    if (columns.empty()) {
      naming.Problems.push_back(
          Tr("--items names %s for item %s: no column of the header has that name", {Quoted(given), label}));
    } else if (columns.size() > 1) {
      naming.Problems.push_back(InMoreThanOneColumn(label, columns, names));
    } else if (const int other = naming.ItemOf[columns[0]]; other != 0) {
      naming.Problems.push_back(
          Tr("--items names %s for item %s and for item %s", {Quoted(given), ItemLabel(other, false), label}));
    } else {
      naming.ItemOf[columns[0]] = item;
    }
  }
  if (!naming.Problems.empty()) naming.Help.push_back(NamesSeen(names));
  return naming;
}

}  // namespace

std::string Quoted(std::string_view name) {
  std::string quoted(1, '"');
  quoted += name;
  quoted += '"';
  return quoted;
}

TItemNaming NameItems(const std::vector<std::string>& names, std::span<const std::string> items) {
  if (!items.empty()) return NamedByList(names, items);
  std::vector<std::string> folded;
  for (const std::string& name : names) folded.push_back(FoldedCase(Trimmed(name)));
  TReading plain;
  for (std::size_t column = 0; column < names.size(); ++column)
    if (const TItemName name = ParseFoldedItemName(folded[column]); name.Naming != TNaming::None)
      plain.Hits.push_back({column, name});
  Resolve(plain);
  if (Covers(plain)) return Named(plain, names, true, {});

  // Every end of a name that names an item, behind its prefix: kept flat and
  // sorted by prefix, since a wide header holds many prefixes of one column each.
  std::vector<TPrefixHit> ends;
  std::vector<bool> like(names.size());
  for (const THit& hit : plain.Hits) like[hit.Column] = true;
  for (std::size_t column = 0; column < names.size(); ++column) {
    const std::string_view name = folded[column];
    if (name.size() < 2) continue;
    const std::size_t last = std::min(PrefixLength(name), name.size() - 1);
    for (std::size_t k = name.size() > LongestTail ? name.size() - LongestTail : 1; k <= last; ++k)
      if (const TItemName tail = ParseFoldedItemName(name.substr(k)); tail.Naming != TNaming::None) {
        ends.push_back({column, k, tail});
        like[column] = true;
      }
  }
  const auto prefix = [&](const TPrefixHit& end) { return std::string_view(folded[end.Column]).substr(0, end.Length); };
  std::sort(ends.begin(), ends.end(), [&](const TPrefixHit& a, const TPrefixHit& b) {
    const int order = prefix(a).compare(prefix(b));
    return order != 0 ? order < 0 : a.Column < b.Column;
  });
  // The readings of the prefixes that could name most of the items, most columns first.
  std::vector<TReading> readings;
  for (std::size_t first = 0, next = 0; first < ends.size(); first = next) {
    while (next < ends.size() && prefix(ends[next]) == prefix(ends[first])) ++next;
    if (static_cast<int>(next - first) <= ItemsNamed / 2) continue;
    TReading& reading = readings.emplace_back();
    reading.Prefix = prefix(ends[first]);
    for (std::size_t k = first; k < next; ++k) reading.Hits.push_back({ends[k].Column, ends[k].Name});
  }
  std::stable_sort(readings.begin(), readings.end(),
                   [](const TReading& a, const TReading& b) { return a.Hits.size() > b.Hits.size(); });
  std::vector<const TReading*> covering;
  const TReading* best = &plain;
  for (TReading& reading : readings) {
    if (static_cast<int>(reading.Hits.size()) <= best->Found) break;
    Resolve(reading);
    const bool known = std::any_of(covering.begin(), covering.end(),
                                   [&](const TReading* other) { return other->Items == reading.Items; });
    if (Covers(reading) && !known) covering.push_back(&reading);
    if (covering.size() > MostPrefixesShown) break;
    // A reading behind a prefix is told where it names most of the items, the plain one otherwise.
    if (!Covers(reading) && reading.Found > best->Found && Fits(reading)) best = &reading;
  }
  if (covering.size() == 1) return Named(*covering.front(), names, true, {});
  if (covering.empty()) {
    std::vector<std::size_t> likeItems;
    for (std::size_t column = 0; column < names.size(); ++column)
      if (like[column]) likeItems.push_back(column);
    return Named(*best, names, Fits(*best), likeItems);
  }

  TItemNaming naming;
  naming.ItemOf.assign(names.size(), 0);
  std::string prefixes;
  for (std::size_t k = 0; k < covering.size() && k < MostPrefixesShown; ++k)
    prefixes += (k == 0 ? "" : ", ") + Quoted(covering[k]->Prefix) + " (" +
                Quoted(names[covering[k]->Hits.front().Column]) + ", ...)";
  if (covering.size() > MostPrefixesShown) prefixes += Tr(" and more");
  naming.Problems.push_back(Tr(
      "the header names every item behind more than one prefix: %s: give --items to say which columns are the items",
      {prefixes}));
  naming.Help = {NamesSeen(names), Tr(ItemsOption)};
  return naming;
}

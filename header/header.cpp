#include "header/header.h"

#include <array>
#include <utility>

#include "scoring/item_names.h"
#include "scoring/items.h"
#include "scoring/score_columns.h"
#include "text/text.h"

namespace {

constexpr const char* AcceptedNames =
    "accepted names: the item number 1 to 36 in form order (7, Q7, q_7, item7, В7, Вопрос 7); "
    "the form's numbering 1, 2, 3а-3к, 4а-4г, 5а-5в, 6, 7, 8, 9а-9и, 10, 11а-11г, with Latin "
    "sub-letters a-j as well (Q3a, q3_a, 3.а, В3а, Вопрос 3а); the scale item names GH1, HT, "
    "PF01-PF10, RP1-RP4, RE1-RE3, SF1, BP1, BP2, VT1, MH1, MH2, MH3, VT2, MH4, VT3, MH5, VT4, SF2, GH2-GH5";

std::string Quoted(std::string_view name) {
  std::string quoted(1, '"');
  quoted += name;
  quoted += '"';
  return quoted;
}

// The header's names, enough of them to recognise it by.
std::string NamesSeen(const std::vector<std::string>& names) {
  constexpr std::size_t shown = 40;
  std::string seen = "names seen:";
  for (std::size_t i = 0; i < names.size() && i < shown; ++i) {
    seen += i == 0 ? " " : ", ";
    seen += Quoted(names[i]);
  }
  if (names.empty()) seen += " none";
  if (names.size() > shown) seen += " and " + std::to_string(names.size() - shown) + " more";
  return seen;
}

std::string NumberingSeen(const std::vector<TItemName>& parsed, bool formNumbering) {
  if (formNumbering) return "the header reads as the form's numbering (3а, Q3a, ...)";
  int numbers = 0, scales = 0;
  for (const TItemName& name : parsed) {
    numbers += name.Naming == TNaming::Number;
    scales += name.Naming == TNaming::Scale;
  }
  if (numbers == 0 && scales == 0) return "no column of the header names an item";
  return numbers >= scales ? "the header reads as item numbers 1 to 36 in form order"
                           : "the header reads as scale item names (GH1, PF01, ...)";
}

// The columns at the end of `names` that fresh scores replace, or none.
void FindScoresReplaced(const std::vector<std::string>& names, const std::vector<TScoreColumn>& added,
                        THeader& header) {
  const bool recordEnd = !names.empty() && EqualIgnoringCase(Trimmed(names.back()), RecordEndName);
  const std::size_t tail = added.size() + (recordEnd ? 1 : 0);
  if (names.size() <= tail) return;
  const std::size_t first = names.size() - tail;
  for (std::size_t k = 0; k < added.size(); ++k)
    if (!EqualIgnoringCase(Trimmed(names[first + k]), added[k].Name)) return;
  header.Replaced = static_cast<int>(added.size());
  header.RecordEnd = recordEnd;
}

// A column named as one the scores add is refused: the two would be confused.
void AddedNameProblems(const std::vector<std::string>& names, const std::vector<TScoreColumn>& added, THeader& header) {
  for (const TScoreColumn& column : added)
    for (const std::string& name : names)
      if (EqualIgnoringCase(Trimmed(name), column.Name))
        header.Problems.push_back("column " + Quoted(name) + " has the name of a column the scores add");
}

}  // namespace

THeader ReadHeader(const std::vector<std::string>& allNames, const TScoreOptions& options, bool replaceScores) {
  THeader header;
  const std::vector<TScoreColumn> added = ScoreColumns(options);
  if (replaceScores) FindScoresReplaced(allNames, added, header);
  const std::vector<std::string> names(allNames.begin(),
                                       allNames.end() - header.Replaced - (header.RecordEnd ? 1 : 0));
  std::vector<TItemName> parsed;
  const std::string* lettered = nullptr;
  for (const std::string& name : names) {
    parsed.push_back(ParseItemName(name));
    if (!lettered && parsed.back().Naming == TNaming::Lettered) lettered = &name;
  }
  // Once a column has a sub-letter, a bare number is a question of the
  // form: item numbers beside it would be read wrongly, so they are refused.
  std::string clash;
  std::array<std::vector<std::string_view>, ItemCount + 1> columnsOf;
  for (std::size_t column = 0; column < names.size(); ++column) {
    const TItemName& name = parsed[column];
    int item = name.Item;
    if (name.Naming == TNaming::Number) item = lettered ? FormItem(name.Number, 0) : name.Number;
    if (name.Naming == TNaming::Number && item == 0 && clash.empty())
      clash = "the header mixes the form's numbering (" + Quoted(*lettered) + ") with item numbers (" +
              Quoted(names[column]) + "): name every item one way";
    header.ItemOf.push_back(item);
    if (item != 0) columnsOf[item].push_back(names[column]);
  }

  std::string missing;
  for (int item = 1; item <= ItemCount; ++item) {
    std::string label = lettered ? FormLabel(item) : std::to_string(item);
    label += " (";
    label += ScaleItemName(item);
    label += ')';
    if (columnsOf[item].empty() && item != TransitionItem)
      missing += (missing.empty() ? "" : ", ") + label;
    if (columnsOf[item].size() > 1) {
      std::string problem = "item " + label + " is in more than one column:";
      for (std::string_view column : columnsOf[item]) {
        problem += ' ';
        problem += Quoted(column);
      }
      header.Problems.push_back(problem);
    }
  }
  if (!clash.empty()) {
    header.Problems.insert(header.Problems.begin(), clash);
  } else if (!missing.empty()) {
    header.Problems.insert(header.Problems.begin(), "no column for item " + missing);
  }

  AddedNameProblems(names, added, header);

  if (!clash.empty() || !missing.empty()) {
    header.Problems.push_back(NumberingSeen(parsed, lettered != nullptr));
    header.Problems.push_back(NamesSeen(names));
    header.Problems.push_back(AcceptedNames);
  }
  return header;
}

THeader NamedItemsHeader(const std::vector<std::string>& names, std::vector<int> itemOf, const TScoreOptions& options) {
  THeader header;
  header.ItemOf = std::move(itemOf);
  AddedNameProblems(names, ScoreColumns(options), header);
  return header;
}

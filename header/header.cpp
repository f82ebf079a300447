/*
 * Turns the header's names into a column-to-item map, along with the problems that stop a run.
 * Trailing columns that already hold scores, optionally followed by the record's end column, are
 * recognised first and set aside. Naming and the added-name check then see only the columns before
 * them.
 */
#include "header/header.h"

#include <utility>

#include "header/item_naming.h"
#include "platform/messages.h"
#include "scoring/score_columns.h"
#include "text/text.h"

namespace {

// The columns at the end of `names` that fresh scores replace, or none.
void FindScoresReplaced(const std::vector<std::string>& names, const std::vector<TScoreColumn>& added,
                        THeader& header) {
  const bool recordEnd = !names.empty() && EqualIgnoringCase(Trimmed(names.back()), RecordEndName);
  const std::size_t tail = added.size() + (recordEnd ? 1 : 0);
  // At least one column must come before the scores. Each trailing name must then match its added
  // column in order, ignoring case and surrounding blanks: a header ending in the two added names
  // and "complete" gives Replaced 2 and RecordEnd true.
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
        header.Problems.push_back(Tr("column %s has the name of a column the scores add", {Quoted(name)}));
}

}  // namespace

THeader ReadHeader(const std::vector<std::string>& allNames, const TScoreOptions& options, bool replaceScores) {
  THeader header;
  const std::vector<TScoreColumn> added = ScoreColumns(options);
  if (replaceScores) FindScoresReplaced(allNames, added, header);
  // ItemOf therefore covers only the columns before the replaced ones.
  const std::vector<std::string> names(allNames.begin(),
                                       allNames.end() - header.Replaced - (header.RecordEnd ? 1 : 0));
  TItemNaming naming = NameItems(names, options.Items);
  header.ItemOf = std::move(naming.ItemOf);
  header.Problems = std::move(naming.Problems);
  AddedNameProblems(names, added, header);
  // Help lines go last so that they follow every problem, the added-name ones included.
  header.Problems.insert(header.Problems.end(), naming.Help.begin(), naming.Help.end());
  return header;
}

THeader NamedItemsHeader(const std::vector<std::string>& names, std::vector<int> itemOf, const TScoreOptions& options) {
  THeader header;
  header.ItemOf = std::move(itemOf);
  AddedNameProblems(names, ScoreColumns(options), header);
  return header;
}

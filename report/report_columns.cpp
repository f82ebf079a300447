/*
 * Resolves the report's --by, --where and --describe columns against the header by comparing names
 * trimmed at both ends and case-folded, so "Site " and "site" are one column. Named() merges the
 * three option lists into one ordered list with such duplicates dropped, and Place() finds a
 * column's index in that list. GroupColumn() finds a column among the header's names, and
 * ReadWhere() splits one --where argument into column and values.
 */
#include "report/report_columns.h"

#include <algorithm>

#include "platform/messages.h"
#include "text/text.h"
#include "text/text_encoding.h"

namespace {

std::string Folded(std::string_view name) { return FoldedCase(Trimmed(name)); }

}  // namespace

std::vector<std::string> TReportColumns::Named() const {
  std::vector<std::string> named, folded;
  const auto add = [&](const std::string& column) {
    // Duplicates are tested on the folded copies, so the first spelling met (By first, then Where,
    // then Describe) is the one kept and returned.
    if (std::find(folded.begin(), folded.end(), Folded(column)) != folded.end()) return;
    named.push_back(column);
    folded.push_back(Folded(column));
  };
  for (const std::string& column : By) add(column);
  for (const TWhere& where : Where) add(where.Column);
  for (const std::string& column : Describe) add(column);
  return named;
}

// Rebuilds Named() on every call; a column not in the list yields Named().size(), one past the
// last place.
std::size_t TReportColumns::Place(std::string_view column) const {
  const std::vector<std::string> named = Named();
  std::size_t place = 0;
  while (place < named.size() && Folded(named[place]) != Folded(column)) ++place;
  return place;
}

int GroupColumn(const std::vector<std::string>& names, std::string_view column) {
  for (std::size_t k = 0; k < names.size(); ++k)
    if (Folded(names[k]) == Folded(column)) return static_cast<int>(k);
  return -1;
}

std::string NoColumnProblem(std::string_view option, std::string_view column) {
  return Tr("no column \"%s\" for %s: name a column of the header", {std::string(column), std::string(option)});
}

TMessage ReadWhere(std::string_view text, TWhere& where) {
  const std::size_t equals = text.find('=');
  // Text without '=' or with a blank column name is refused; the first '=' splits, so "a=b=c"
  // gives column "a" and values read from "b=c".
  if (equals == std::string_view::npos || Trimmed(text.substr(0, equals)).empty())
    return Message("--where takes COLUMN=VALUE[,VALUE...]");
  where.Column = std::string(text.substr(0, equals));
  where.Values = Split(text.substr(equals + 1), ',');
  return {};
}

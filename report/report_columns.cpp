#include "report/report_columns.h"

#include <algorithm>

#include "text/text.h"
#include "text/text_encoding.h"

namespace {

std::string Folded(std::string_view name) { return FoldedCase(Trimmed(name)); }

}  // namespace

std::vector<std::string> TReportColumns::Named() const {
  std::vector<std::string> named, folded;
  const auto add = [&](const std::string& column) {
    if (std::find(folded.begin(), folded.end(), Folded(column)) != folded.end()) return;
    named.push_back(column);
    folded.push_back(Folded(column));
  };
  for (const std::string& column : By) add(column);
  for (const TWhere& where : Where) add(where.Column);
  for (const std::string& column : Describe) add(column);
  return named;
}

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
  return "no column \"" + std::string(column) + "\" for " + std::string(option) + ": name a column of the header";
}

std::vector<std::string> ListedNames(std::string_view text) {
  std::vector<std::string> names;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    names.emplace_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return names;
    start = comma + 1;
  }
}

std::string ReadWhere(std::string_view text, TWhere& where) {
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos || Trimmed(text.substr(0, equals)).empty())
    return "--where takes COLUMN=VALUE[,VALUE...]";
  where.Column = std::string(text.substr(0, equals));
  where.Values = ListedNames(text.substr(equals + 1));
  return "";
}

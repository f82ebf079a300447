#pragma once
// The columns the report is asked about besides the items: --by's (one or
// two), --where's conditions and --describe's, each found in the header as
// an item's name is, case and blanks at either end aside.
#include <string>
#include <string_view>
#include <vector>

#include "text/message.h"

inline constexpr std::size_t MostByColumns = 2;

// --where COLUMN=VALUE[,VALUE...]: the row's cell is one of the values.
struct TWhere {
  std::string Column;
  std::vector<std::string> Values;
};

struct TReportColumns {
  std::vector<std::string> By;
  std::vector<TWhere> Where;
  std::vector<std::string> Describe;

  // The columns named, each once: a record's cells are kept in this order.
  std::vector<std::string> Named() const;
  // The place in Named() of `column`.
  std::size_t Place(std::string_view column) const;
};

// A record's cells in the columns Named() gives, in UTF-8.
using TReportCells = std::vector<std::string>;

// Where `column` is among the header's names (in UTF-8); -1 where none is.
int GroupColumn(const std::vector<std::string>& names, std::string_view column);
// The message for an `option`'s column the header lacks.
std::string NoColumnProblem(std::string_view option, std::string_view column);

// "--where COLUMN=VALUE[,VALUE...]" read into `where`; the problem, if any.
TMessage ReadWhere(std::string_view text, TWhere& where);

/*
 * Ties each header column to its item's slot in `record`; the returned pointers last only while
 * `record` does.
 */
#include "header/item_column.h"

#include "scoring/items.h"

std::vector<TItemColumn> ItemColumns(const THeader& header, TResponses& record) {
  std::vector<TItemColumn> columns;
  for (int item : header.ItemOf)
    columns.push_back(item == 0 ? TItemColumn{} : TItemColumn{&ItemCode(record, item), item, LastCode(item)});
  return columns;
}

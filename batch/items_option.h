#pragma once
// --items' value: the item columns' names given on the command line,
// comma-separated, or as "@FILE", one a line.
#include <string>
#include <vector>

#include "text/message.h"

// The names in UTF-8, in `items`; what is wrong, or nothing.
TMessage ReadItemsOption(const std::string& value, std::vector<std::string>& items);

#pragma once
// The decimal mark the input's own numbers use, so that the scores read back
// as numbers in the spreadsheet that wrote it.
#include <string_view>

// ',' when the cells of `text` hold decimal numbers written with a comma and
// none written with a point; '.' otherwise.
char DecimalMarkOf(std::string_view text, char delimiter);

#pragma once
// Writing CSV fields into an output line.
#include <cstdint>
#include <string>
#include <string_view>

// The field as it was, quoted (quotes doubled) where it holds the delimiter,
// a quote or a line break.
void AppendField(std::string& line, std::string_view field, char delimiter);

// scaled / 10^decimals with every decimal written out, after `point`.
void AppendDecimal(std::string& line, std::int64_t scaled, int decimals, char point);

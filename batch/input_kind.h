#pragma once
// What kind of file the input is, told by its first bytes, not its name.
#include <string_view>

enum class TInputKind { Csv, Spss, Stata };

// How many first bytes tell the kinds apart.
inline constexpr std::size_t SignatureSize = 64;

TInputKind KindOf(std::string_view first);

// A Stata file's format (113 ... 119), from its first bytes; 0 when unknown.
int StataFormatOf(std::string_view first);

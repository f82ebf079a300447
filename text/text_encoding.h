#pragma once
// A file's text made readable: UTF-8 checked, Windows-1251 turned into
// UTF-8, and letters folded to one case for matching names.
#include <string>
#include <string_view>

// Whether the whole of `text` is valid UTF-8: a name that is ASCII but for a
// last Windows-1251 letter ("3а") is not, though that letter's byte would
// begin a UTF-8 sequence.
bool IsUtf8(std::string_view text);

std::string Cp1251ToUtf8(std::string_view text);
// UTF-8 in Windows-1251: '?' for each character the code page lacks, and
// for each part that is no UTF-8.
std::string Utf8ToCp1251(std::string_view utf8);

// The text in UTF-8: as it is where the whole of it is UTF-8 already, else
// read as Windows-1251, the other encoding spreadsheets save Russian in.
std::string Readable(std::string_view text);

void AppendUtf8(std::string& out, char32_t codePoint);

// Latin and Cyrillic capitals of UTF-8 text made small; every other byte as it is.
std::string FoldedCase(std::string_view utf8);

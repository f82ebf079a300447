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
// Valid UTF-8 in Windows-1251, '?' for each character the code page lacks.
std::string Utf8ToCp1251(std::string_view utf8);

// Each code point of valid UTF-8 text, in turn.
template <class Each>
void ForEachCodePoint(std::string_view utf8, Each each) {
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
      point = point << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    each(point);
    i += length;
  }
}

// The text in UTF-8: as it is where the whole of it is UTF-8 already, else
// read as Windows-1251, the other encoding spreadsheets save Russian in.
std::string Readable(std::string_view text);

void AppendUtf8(std::string& out, char32_t codePoint);

// Latin and Cyrillic capitals of UTF-8 text made small; every other byte as it is.
std::string FoldedCase(std::string_view utf8);

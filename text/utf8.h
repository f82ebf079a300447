#pragma once
// UTF-8 read a character at a time: the one decoder behind its check, the
// code page's conversions, UTF-16 and the texts the build converts.
#include <cstddef>
#include <string_view>

struct TUtf8Char {
  char32_t Point;      // U+FFFD where the bytes are no character
  std::size_t Length;  // the bytes it takes, one at least
  bool Valid;
};

// The character that begins at `at`, before the end of `text`. Bytes that
// begin none, or one overlong, a surrogate, past U+10FFFF or cut short, are
// one U+FFFD up to the first byte that cannot go on with them, as Unicode
// advises and Windows' own conversion does.
template <class Char>
constexpr TUtf8Char Utf8CharAt(std::basic_string_view<Char> text, std::size_t at) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1, true};
  // The length by the first byte, and the range the second must lie in,
  // which rules out the overlong forms, surrogates and what lies past U+10FFFF.
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  if (length == 0) return {U'\uFFFD', 1, false};
  char32_t point = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if (at + k == text.size() || byte(k) < low || byte(k) > high) return {U'\uFFFD', k, false};
    point = point << 6 | (byte(k) & 0x3F);
    low = 0x80;
    high = 0xBF;
  }
  return {point, length, true};
}

// Each code point of UTF-8 text, in turn.
template <class Each>
void ForEachCodePoint(std::string_view utf8, Each each) {
  for (std::size_t i = 0; i < utf8.size();) {
    const TUtf8Char c = Utf8CharAt(utf8, i);
    each(c.Point);
    i += c.Length;
  }
}

#pragma once
// A fixed-capacity single-byte string, as the program stores its texts, and
// the compile-time conversion that fills one from a readable UTF-8 literal.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/cp1251.h"
#include "text/utf8.h"

template <std::size_t Capacity>
struct ShortString {
  static_assert(Capacity <= 255, "the length is kept in one byte");
  std::uint8_t Length = 0;
  std::array<char, Capacity> Chars{};

  constexpr std::string_view View() const { return {Chars.data(), Length}; }
};

namespace short_string_detail {

// Reached only in constant evaluation, where calling it stops the build.
inline void TextRejected(const char*) {}

}  // namespace short_string_detail

// Converts a UTF-8 literal to Windows-1251 at compile time. A text longer than
// the slot, a character the code page lacks or one that `allowed` refuses
// makes the call non-constant, so a bad text fails the build.
template <std::size_t Capacity, class Allowed>
consteval ShortString<Capacity> ToShortString(std::u8string_view utf8, Allowed allowed) {
  ShortString<Capacity> text;
  for (std::size_t at = 0; at < utf8.size();) {
    const TUtf8Char c = Utf8CharAt(utf8, at);
    at += c.Length;
    unsigned char byte = 0;
    if (!cp1251::Encode(c.Point, byte) || !allowed(c.Point))
      short_string_detail::TextRejected("character not allowed in this text");
    if (text.Length == Capacity) short_string_detail::TextRejected("text longer than its slot");
    text.Chars[text.Length++] = static_cast<char>(byte);
  }
  return text;
}

// The window's own texts (title, captions, memo lines): any character of the code page.
using WindowText = ShortString<255>;
consteval WindowText Ansi(std::u8string_view utf8) {
  return ToShortString<255>(utf8, [](char32_t) { return true; });
}

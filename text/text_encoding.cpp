/*
 * Converts between Windows-1251 and UTF-8 one code point at a time, through cp1251's Decode and
 * Encode, with AppendUtf8 writing each point. Readable chooses the source encoding by whether the
 * whole text passes IsUtf8, and FoldedCase lowers case directly in the UTF-8 bytes.
 */
#include "text/text_encoding.h"

#include "text/cp1251.h"
#include "text/utf8.h"

bool IsUtf8(std::string_view text) {
  // Steps by each character's length and stops at the first invalid one; empty text counts as
  // UTF-8.
  for (std::size_t i = 0; i < text.size();) {
    const TUtf8Char c = Utf8CharAt(text, i);
    if (!c.Valid) return false;
    i += c.Length;
  }
  return true;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // One to four bytes by size: U+0416 gives 0xD0 (0xC0 | 0x10), then 0x96 (0x80 | 0x16).
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Cp1251ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) {
    const char32_t decoded = cp1251::Decode(static_cast<unsigned char>(c));
    // The one unassigned byte shows as the replacement character.
    AppendUtf8(out, decoded == 0 && c != 0 ? U'\uFFFD' : decoded);
  }
  return out;
}

std::string Utf8ToCp1251(std::string_view utf8) {
  std::string out;
  ForEachCodePoint(utf8, [&](char32_t point) {
    unsigned char byte = 0;
    out += cp1251::Encode(point, byte) ? static_cast<char>(byte) : '?';
  });
  return out;
}

std::string Readable(std::string_view text) { return IsUtf8(text) ? std::string(text) : Cp1251ToUtf8(text); }

std::string FoldedCase(std::string_view utf8) {
  std::string out(utf8);
  for (std::size_t i = 0; i < out.size(); ++i) {
    auto& c = reinterpret_cast<unsigned char&>(out[i]);
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<unsigned char>(c - 'A' + 'a');
    } else if (c == 0xD0 && i + 1 < out.size()) {
      // А..П (D0 90..9F) to а..п (D0 B0..BF); Р..Я (D0 A0..AF) to р..я (D1 80..8F); Ё (D0 81) to ё (D1 91).
      auto& next = reinterpret_cast<unsigned char&>(out[i + 1]);
      if (next >= 0x90 && next <= 0x9F) {
        next = static_cast<unsigned char>(next + 0x20);
      } else if (next >= 0xA0 && next <= 0xAF) {
        c = 0xD1;
        next = static_cast<unsigned char>(next - 0x20);
      } else if (next == 0x81) {
        c = 0xD1;
        next = 0x91;
      }
      // The second byte is skipped whether it changed or not, so it is never read as a lead byte;
      // continuation bytes (0x80..0xBF) never fall in 'A'..'Z', so other sequences pass unchanged.
      ++i;
    }
  }
  return out;
}

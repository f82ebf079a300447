#pragma once
// The Windows Cyrillic code page, both ways. The program keeps its texts in
// this single-byte form; the toolkit turns them into Unicode only when they
// reach a widget.
#include <array>
#include <cstdint>

namespace cp1251 {

// Code points of bytes 0x80..0xBF; 0 marks the one byte with no character.
inline constexpr std::array<char32_t, 64> UpperPunctuation = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

constexpr char32_t Decode(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte >= 0xC0) return 0x0410 + (byte - 0xC0);  // А..я in alphabet order
  return UpperPunctuation[byte - 0x80];
}

// Returns false for a character the code page cannot hold.
constexpr bool Encode(char32_t codePoint, unsigned char& byte) {
  if (codePoint < 0x80) {
    byte = static_cast<unsigned char>(codePoint);
    return true;
  }
  if (codePoint >= 0x0410 && codePoint <= 0x044F) {
    byte = static_cast<unsigned char>(0xC0 + (codePoint - 0x0410));
    return true;
  }
  for (unsigned i = 0; i < UpperPunctuation.size(); ++i) {
    if (UpperPunctuation[i] != 0 && UpperPunctuation[i] == codePoint) {
      byte = static_cast<unsigned char>(0x80 + i);
      return true;
    }
  }
  return false;
}

}  // namespace cp1251

/*
 * Encodes UTF-8 as UTF-16 bytes and decodes UTF-16 back to UTF-8. TUtf16Decoder keeps state across
 * calls, a byte waiting for its partner and a high surrogate waiting for its low one, so AddBytes
 * can take a file in any pieces. End must come last, to flush whatever still waits.
 */
#include "text/utf16.h"

#include "text/text_encoding.h"

namespace {

constexpr char32_t Replacement = U'\uFFFD';

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

}  // namespace

TUtf16 Utf16MarkOf(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return TUtf16::LittleEndian;
  if (bytes.starts_with("\xFE\xFF")) return TUtf16::BigEndian;
  return TUtf16::No;
}

void AppendUtf16Bytes(std::string& out, std::string_view utf8, TUtf16 order) {
  ForEachUtf16Unit(utf8, [&](char16_t unit) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    // Little-endian puts the low byte first: 'Ж' (U+0416) gives 16 04, big-endian 04 16; no mark
    // is written.
    out += order == TUtf16::LittleEndian ? low : high;
    out += order == TUtf16::LittleEndian ? high : low;
  });
}

void TUtf16Decoder::AddUnit(char16_t unit, std::string& utf8) {
  if (IsLowSurrogate(unit)) {
    // D83D then DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600; High_ of 0 means none waits,
    // as no high surrogate is 0.
    AppendUtf8(utf8, High_ ? 0x10000 + ((High_ - 0xD800) << 10) + (unit - 0xDC00) : Replacement);
    High_ = 0;
    return;
  }
  // A waiting high surrogate followed by anything but a low one becomes U+FFFD, and the new unit
  // is then taken on its own.
  if (High_) AppendUtf8(utf8, Replacement);
  High_ = 0;
  if (IsHighSurrogate(unit))
    High_ = unit;
  else
    AppendUtf8(utf8, unit);
}

void TUtf16Decoder::AddBytes(std::string_view bytes, TUtf16 order, std::string& utf8) {
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (!Byte_) {
      Byte_ = byte;
      continue;
    }
    const auto first = static_cast<char16_t>(*Byte_);
    Byte_.reset();
    AddUnit(static_cast<char16_t>(order == TUtf16::LittleEndian ? first | byte << 8 : first << 8 | byte), utf8);
  }
}

void TUtf16Decoder::End(std::string& utf8) {
  if (Byte_ || High_) AppendUtf8(utf8, Replacement);
  Byte_.reset();
  High_ = 0;
}

std::string Utf8FromUtf16Bytes(std::string_view bytes, TUtf16 order) {
  std::string utf8;
  TUtf16Decoder decoder;
  decoder.AddBytes(bytes, order, utf8);
  decoder.End(utf8);
  return utf8;
}

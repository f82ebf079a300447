#pragma once
// UTF-16, its one codec: in a file's bytes, in either order after the mark,
// as spreadsheets save "Unicode text"; and in the units of Windows' wide
// strings (text/utf16_windows.h).
#include <optional>
#include <string>
#include <string_view>

#include "text/utf8.h"

// Whether a text is in UTF-16, and in which order of its bytes.
enum class TUtf16 { No, LittleEndian, BigEndian };

// The order the byte-order mark at the start of `bytes` tells; No without one.
TUtf16 Utf16MarkOf(std::string_view bytes);
inline constexpr std::size_t Utf16MarkSize = 2;

// Each UTF-16 unit of UTF-8 text in turn: a character past the first plane
// takes two, a surrogate pair.
template <class Each>
void ForEachUtf16Unit(std::string_view utf8, Each each) {
  ForEachCodePoint(utf8, [&](char32_t point) {
    if (point < 0x10000) return each(static_cast<char16_t>(point));
    each(static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10)));
    each(static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF)));
  });
}

// UTF-8 text appended to `out` in UTF-16 bytes of `order` (not No).
void AppendUtf16Bytes(std::string& out, std::string_view utf8, TUtf16 order);

// UTF-16 to UTF-8 as it comes: unit by unit, or a file's bytes in the
// pieces they are read in, a unit cut between two waiting for the next. A
// surrogate without its other half is U+FFFD; so, at the end, is a high one
// still waiting for its low one, or a byte left over.
class TUtf16Decoder {
 public:
  void AddUnit(char16_t unit, std::string& utf8);
  void AddBytes(std::string_view bytes, TUtf16 order, std::string& utf8);
  void End(std::string& utf8);

 private:
  char16_t High_ = 0;
  std::optional<unsigned char> Byte_;
};

// The whole of a text's UTF-16 bytes in `order`, as UTF-8.
std::string Utf8FromUtf16Bytes(std::string_view bytes, TUtf16 order);

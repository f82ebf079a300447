// The one UTF-8 decoder, UTF-16 codec and way into Windows-1251 that the
// window, the record and sf36-score share, where their inputs are ill-formed
// or reach past what the other encoding holds.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "text/text_encoding.h"
#include "text/utf16.h"
#include "text/utf8.h"

using namespace std::literals;

namespace {

// Little-endian UTF-16 bytes in the other order.
std::string Swapped(std::string_view bytes) {
  std::string swapped(bytes);
  for (std::size_t i = 0; i + 1 < swapped.size(); i += 2) std::swap(swapped[i], swapped[i + 1]);
  return swapped;
}

}  // namespace

TEST(TextEncoding, Utf8IsReadAsFarAsACharacterCouldGo) {
  const struct {
    std::string_view Bytes;
    char32_t Point;
    std::size_t Length;
    bool Valid;
  } cases[] = {
      {"A", U'A', 1, true}, {"я", U'я', 2, true}, {"€", U'€', 3, true}, {"\xF0\x9F\x98\x80", U'\U0001F600', 4, true},
      {"\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4, true},
      // Overlong forms, a surrogate and past U+10FFFF end at their second byte.
      {"\xC0\xAF", U'\uFFFD', 1, false}, {"\xE0\x80\xAF", U'\uFFFD', 1, false}, {"\xF0\x8F\xBF\xBF", U'\uFFFD', 1, false},
      {"\xED\xA0\x80", U'\uFFFD', 1, false}, {"\xF4\x90\x80\x80", U'\uFFFD', 1, false},
      {"\x80", U'\uFFFD', 1, false}, {"\xF8\x88\x80\x80\x80", U'\uFFFD', 1, false},
      // A sequence cut short, by the end or by a byte that cannot go on with it.
      {"\xE2\x82", U'\uFFFD', 2, false}, {"\xE2\x82" "A", U'\uFFFD', 2, false}, {"\xF0\x9F\x98", U'\uFFFD', 3, false},
      {"\xF0\x9F\x98\xC3\xA9", U'\uFFFD', 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Bytes);
    const TUtf8Char read = Utf8CharAt(c.Bytes, 0);
    EXPECT_EQ(read.Point, c.Point);
    EXPECT_EQ(read.Length, c.Length);
    EXPECT_EQ(read.Valid, c.Valid);
  }
}

TEST(TextEncoding, Windows1251HasAQuestionMarkForWhatItLacks) {
  const struct {
    std::string_view Utf8, Cp1251;
  } cases[] = {
      {"Ёж №5, 20 €", "\xA8\xE6 \xB9" "5, 20 \x88"},
      // One mark a character, past the first plane too, and one for each ill-formed part.
      {"日本", "??"}, {"a\xF0\x9F\x98\x80" "b", "a?b"}, {"a\xE2\x82" "b", "a?b"}, {"\xC0\xAF", "??"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Utf8);
    EXPECT_EQ(Utf8ToCp1251(c.Utf8), c.Cp1251);
  }
}

TEST(TextEncoding, Utf16HasSurrogatePairsInEitherOrder) {
  const struct {
    std::string_view Utf8, LittleEndian;
  } cases[] = {
      {"", ""}, {"A я", "A\0 \0\x4F\x04"sv}, {"\xF0\x9F\x98\x80", "\x3D\xD8\x00\xDE"sv},
      {"\xF4\x8F\xBF\xBF", "\xFF\xDB\xFF\xDF"sv},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Utf8);
    for (const TUtf16 order : {TUtf16::LittleEndian, TUtf16::BigEndian}) {
      const std::string bytes = order == TUtf16::LittleEndian ? std::string(c.LittleEndian) : Swapped(c.LittleEndian);
      std::string encoded;
      AppendUtf16Bytes(encoded, c.Utf8, order);
      EXPECT_EQ(encoded, bytes);
      EXPECT_EQ(Utf8FromUtf16Bytes(bytes, order), c.Utf8);
    }
  }
}

TEST(TextEncoding, Utf16WithoutItsOtherHalfIsAStandIn) {
  const struct {
    std::string_view LittleEndian, Utf8;
  } cases[] = {
      {"\x00\xDC" "A\0"sv, "\uFFFD" "A"}, {"\x3D\xD8" "A\0"sv, "\uFFFD" "A"}, {"\x3D\xD8\x3D\xD8\x00\xDE"sv, "\uFFFD😀"},
      // At the end, a high surrogate, a byte left over, or both, are one.
      {"A\0\x3D\xD8"sv, "A\uFFFD"}, {"A\0B"sv, "A\uFFFD"}, {"\x3D\xD8\x41"sv, "\uFFFD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Utf8);
    EXPECT_EQ(Utf8FromUtf16Bytes(c.LittleEndian, TUtf16::LittleEndian), c.Utf8);
  }
}

TEST(TextEncoding, Utf16ReadInPiecesWaitsForWhatIsCut) {
  // A pair and a character, their bytes one piece each.
  TUtf16Decoder decoder;
  std::string utf8;
  for (const char byte : "\x3D\xD8\x00\xDE\x4F\x04"sv) decoder.AddBytes({&byte, 1}, TUtf16::LittleEndian, utf8);
  EXPECT_EQ(utf8, "😀я");
  decoder.End(utf8);
  EXPECT_EQ(utf8, "😀я");
}

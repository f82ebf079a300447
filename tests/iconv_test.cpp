// iconv as ReadStat uses it, for the encodings SPSS and Stata files name:
// on Linux glibc's, on Windows the program's own over the system's code
// pages. The same expectations hold for both.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <string>

namespace {

// One iconv call's outcome, compared field by field through the defaulted ==.
struct TConverted {
  std::size_t Result;
  int Error;             // errno where Result is (size_t)-1
  std::string Out;       // what was written
  std::size_t InLeft;    // of the input, not converted
  bool operator==(const TConverted&) const = default;
};

// Out is printed byte by byte as hex, so a failure shows the raw bytes whatever the encoding;
// std::dec is restored each time so InLeft prints in decimal, and the cast shows Failed as -1.
std::ostream& operator<<(std::ostream& os, const TConverted& c) {
  os << "result " << static_cast<long long>(c.Result) << ", errno " << c.Error << ", out \"";
  for (unsigned char b : c.Out) os << "\\x" << std::hex << static_cast<int>(b) << std::dec;
  return os << "\", left " << c.InLeft;
}

// The value iconv returns on failure.
constexpr std::size_t Failed = static_cast<std::size_t>(-1);

// One call, with `room` bytes of output, as ReadStat makes it.
TConverted Convert(const char* to, const char* from, const std::string& input, std::size_t room = 256) {
  iconv_t converter = iconv_open(to, from);
  EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1)) << from << " to " << to;
  // The failed EXPECT above already reports the case; the empty result lets the test go on.
  if (converter == reinterpret_cast<iconv_t>(-1)) return {};
  // Copies, because iconv advances non-const char pointers through both buffers.
  std::string in = input, out(room, '\0');
  char* inAt = in.data();
  char* outAt = out.data();
  std::size_t inLeft = in.size(), outLeft = room;
  errno = 0;
  const std::size_t result = iconv(converter, &inAt, &inLeft, &outAt, &outLeft);
  // Read before iconv_close, which may set errno itself.
  const int error = errno;
  iconv_close(converter);
  // These checks make the pointers agree with the counters, so Out and InLeft can be derived from
  // the counters alone.
  EXPECT_EQ(inAt, in.data() + (in.size() - inLeft)) << "the input pointer past what was converted";
  EXPECT_EQ(outAt, out.data() + (room - outLeft)) << "the output pointer past what was written";
  // errno is kept only for a failed call and is 0 otherwise, so expectations hold whatever errno
  // is left as after success.
  return {result, result == Failed ? error : 0, out.substr(0, room - outLeft), inLeft};
}

// Converts one byte from the named page; a failed conversion shows as an empty string.
std::string Utf8(const char* from, unsigned char byte) {
  return Convert("UTF-8", from, std::string(1, static_cast<char>(byte))).Out;
}

}  // namespace

TEST(Iconv, EncodingsByTheirNames) {
  for (const char* name : {"UTF-8", "utf-8", "UTF8", "US-ASCII", "CP1251", "WINDOWS-1251", "windows-1251", "CP1252",
                           "WINDOWS-1252", "CP866", "IBM866", "KOI8-R", "KOI8-U", "ISO-8859-1", "ISO-8859-5",
                           "ISO8859-5", "LATIN1", "MACCYRILLIC", "CP1250", "WINDOWS-1257", "CP437", "CP850"}) {
    iconv_t converter = iconv_open("UTF-8", name);
    EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1)) << name;
    if (converter != reinterpret_cast<iconv_t>(-1)) iconv_close(converter);
  }
  // Cleared so that the EINVAL checked below comes from this iconv_open.
  errno = 0;
  EXPECT_EQ(iconv_open("UTF-8", "NO-SUCH-ENCODING"), reinterpret_cast<iconv_t>(-1));
  EXPECT_EQ(errno, EINVAL);
}

TEST(Iconv, CyrillicCodePagesToUtf8) {
  EXPECT_EQ(Convert("UTF-8", "CP1251", "\xCF\xF0\xE8\xE2\xE5\xF2, \xB8\xEB\xEA\xE0"),
            (TConverted{0, 0, "Привет, ёлка", 0}));
  EXPECT_EQ(Utf8("CP866", 0x80), "А");
  EXPECT_EQ(Utf8("CP866", 0xF1), "ё");
  EXPECT_EQ(Utf8("KOI8-R", 0xE1), "А");
  EXPECT_EQ(Utf8("KOI8-R", 0xA3), "ё");
  EXPECT_EQ(Utf8("ISO-8859-5", 0xB0), "А");
  EXPECT_EQ(Utf8("MACCYRILLIC", 0x80), "А");
  EXPECT_EQ(Utf8("CP1252", 0x80), "€");
  EXPECT_EQ(Utf8("CP1252", 0xE9), "é");
  EXPECT_EQ(Utf8("US-ASCII", 'A'), "A");
}

TEST(Iconv, BytesACodePageLeavesUndefinedAreInvalid) {
  // Windows reads them as C1 controls, or past ASCII as ASCII; glibc, which the Linux build uses, refuses them.
  std::string pastAscii;
  // All 128 bytes past ASCII, every one undefined for US-ASCII.
  for (int byte = 0x80; byte <= 0xFF; ++byte) pastAscii += static_cast<char>(byte);
  const struct {
    const char* Name;
    std::string Undefined;
  } pages[] = {{"CP1250", "\x81\x83\x88\x90\x98"},
               {"CP1251", "\x98"},
               {"CP1252", "\x81\x8D\x8F\x90\x9D"},
               {"CP1254", "\x81\x8D\x8E\x8F\x90\x9D\x9E"},
               {"CP1257", "\x81\x83\x88\x8A\x8C\x90\x98\x9A\x9C\x9F\xA1\xA5"},
               {"US-ASCII", pastAscii},
               {"CP866", ""},
               {"KOI8-R", ""},
               {"ISO-8859-5", ""}};
  for (const auto& page : pages) {
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
      // An empty Undefined means every byte from 0x80 to 0xFF must convert.
      const bool undefined = page.Undefined.find(static_cast<char>(byte)) != std::string::npos;
      const TConverted converted = Convert("UTF-8", page.Name, std::string(1, static_cast<char>(byte)));
      EXPECT_EQ(converted.Result == Failed, undefined) << page.Name << " byte " << byte << ": " << converted;
      if (undefined) {
        // A refused single byte writes nothing and leaves that one byte unconverted.
        EXPECT_EQ(converted, (TConverted{Failed, EILSEQ, "", 1})) << page.Name << " byte " << byte;
      }
    }
  }
}

TEST(Iconv, Utf8CutOffAtTheEndIsIncomplete) {
  // ReadStat takes this as a string cut short in its field, and keeps what came before.
  EXPECT_EQ(Convert("UTF-8", "UTF-8", "при\xD0"), (TConverted{Failed, EINVAL, "при", 1}));
  // InLeft is the length of the cut-off tail: 2 here, 3 on the next line.
  EXPECT_EQ(Convert("UTF-8", "UTF-8", "a\xE2\x82"), (TConverted{Failed, EINVAL, "a", 2}));
  EXPECT_EQ(Convert("UTF-8", "UTF-8", "a\xF0\x9F\x98"), (TConverted{Failed, EINVAL, "a", 3}));
}

TEST(Iconv, InvalidUtf8StopsWhereItIs) {
  // The bad byte and the b after it both stay unconverted, so InLeft is 2.
  EXPECT_EQ(Convert("UTF-8", "UTF-8", "a\xFF" "b"), (TConverted{Failed, EILSEQ, "a", 2}));
  EXPECT_EQ(Convert("UTF-8", "UTF-8", "ab\xC0\x80"), (TConverted{Failed, EILSEQ, "ab", 2}));
  // The invalid sequence comes first, so nothing is written and all 4 bytes remain, the valid z
  // included.
  EXPECT_EQ(Convert("UTF-8", "UTF-8", "\xED\xA0\x80z"), (TConverted{Failed, EILSEQ, "", 4}));
  EXPECT_EQ(Convert("UTF-8", "UTF-8", "a\xE2\x41"), (TConverted{Failed, EILSEQ, "a", 2}));
  EXPECT_EQ(Convert("UTF-8", "UTF-8", "\xD0\x9F\x80"), (TConverted{Failed, EILSEQ, "П", 1}));
  EXPECT_EQ(Convert("UTF-8", "UTF-8", "ok, 日本 \xF0\x9F\x98\x80"),
            (TConverted{0, 0, "ok, 日本 \xF0\x9F\x98\x80", 0}));
}

TEST(Iconv, NoRoomStopsAtAWholeCharacter) {
  // Each letter takes 2 bytes in UTF-8: two letters fill 4 of the 5 bytes, and the third does not
  // fit in the 1 byte left, so 1 input byte remains.
  EXPECT_EQ(Convert("UTF-8", "CP1251", "\xCF\xF0\xE8", 5), (TConverted{Failed, E2BIG, "Пр", 1}));
  // a and П take 3 bytes, р needs 2 more with 1 free, so its 2 input bytes remain.
  EXPECT_EQ(Convert("UTF-8", "UTF-8", "aПр", 4), (TConverted{Failed, E2BIG, "aП", 2}));
  // Room exactly equal to the output needed converts everything, with no E2BIG.
  EXPECT_EQ(Convert("UTF-8", "CP1251", "abc", 3), (TConverted{0, 0, "abc", 0}));
}

TEST(Iconv, WhatTheTargetCannotHoldIsInvalid) {
  EXPECT_EQ(Convert("CP1251", "UTF-8", "Да"), (TConverted{0, 0, "\xC4\xE0", 0}));
  // Д becomes one byte; 日 cannot be held, so its 3 input bytes remain.
  EXPECT_EQ(Convert("CP1251", "UTF-8", "Д日"), (TConverted{Failed, EILSEQ, "\xC4", 3}));
}

TEST(Iconv, ACallWithoutInputConvertsNothing) {
  iconv_t converter = iconv_open("UTF-8", "CP1251");
  ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1));
  char out[8];
  char* outAt = out;
  std::size_t outLeft = sizeof out;
  // A call with null input converts nothing, writes nothing and returns 0.
  EXPECT_EQ(iconv(converter, nullptr, nullptr, &outAt, &outLeft), 0u);
  EXPECT_EQ(outAt, out);
  EXPECT_EQ(outLeft, sizeof out);
  iconv_close(converter);
}

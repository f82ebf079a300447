// Windows' wide strings, which file names, arguments and messages pass
// through, by the codec that reads and writes UTF-16 files.
#include <gtest/gtest.h>

#include <string>

#include "text/utf16_windows.h"

TEST(WideText, PairsAndStandInsAsInAUtf16File) {
  EXPECT_EQ(Utf16FromUtf8("Ёж \xF0\x9F\x98\x80"), L"Ёж \xD83D\xDE00");
  EXPECT_EQ(Utf8FromUtf16(L"Ёж \xD83D\xDE00"), "Ёж \xF0\x9F\x98\x80");
  // What is not UTF-8, and a surrogate without its other half.
  EXPECT_EQ(Utf16FromUtf8("a\xE2\x82" "b\xC0\xAF"), L"a\xFFFD" L"b\xFFFD\xFFFD");
  EXPECT_EQ(Utf8FromUtf16(L"\xD83D" L"a\xDE00"), "\uFFFD" "a\uFFFD");
}

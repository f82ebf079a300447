// The program's single-byte texts as Qt gets them, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "text/text_encoding.h"
#include "toolkit/qt/qt_text.h"

TEST(QtText, EveryCharacterOfTheCodePageAsItsUtf8Reads) {
  std::string bytes;
  for (int byte = 1; byte < 256; ++byte)
    if (byte != 0x98) bytes += static_cast<char>(byte);  // the one byte with no character
  const QString text = ToQString(bytes);
  EXPECT_EQ(text.size(), static_cast<qsizetype>(bytes.size()));
  EXPECT_EQ(text, QString::fromUtf8(Cp1251ToUtf8(bytes)));
  EXPECT_EQ(FromQString(text), bytes);
  EXPECT_TRUE(ToQString("").isEmpty());
}

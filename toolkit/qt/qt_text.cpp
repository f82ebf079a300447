#include "toolkit/qt/qt_text.h"

#include "text/cp1251.h"

QString ToQString(std::string_view cp1251Text) {
  std::u32string decoded;
  decoded.reserve(cp1251Text.size());
  for (char byte : cp1251Text) decoded.push_back(cp1251::Decode(static_cast<unsigned char>(byte)));
  return QString::fromStdU32String(decoded);
}

std::string FromQString(const QString& text) {
  std::string encoded;
  for (char32_t codePoint : text.toStdU32String()) {
    unsigned char byte = '?';
    if (!cp1251::Encode(codePoint, byte)) byte = '?';
    encoded.push_back(static_cast<char>(byte));
  }
  return encoded;
}

#include "toolkit/qt/qt_text.h"

#include "text/cp1251.h"
#include "text/text_encoding.h"

QString ToQString(std::string_view cp1251Text) {
  std::u32string decoded;
  decoded.reserve(cp1251Text.size());
  for (char byte : cp1251Text) decoded.push_back(cp1251::Decode(static_cast<unsigned char>(byte)));
  return QString::fromStdU32String(decoded);
}

std::string FromQString(const QString& text) { return Utf8ToCp1251(text.toStdString()); }

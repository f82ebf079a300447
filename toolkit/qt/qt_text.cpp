#include "toolkit/qt/qt_text.h"

#include "text/cp1251.h"
#include "text/text_encoding.h"

// Each of the code page's characters is one UTF-16 unit: written straight
// into the string, with no UTF-32 copy on the way.
QString ToQString(std::string_view cp1251Text) {
  QString text(static_cast<qsizetype>(cp1251Text.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (char byte : cp1251Text) *out++ = QChar(static_cast<char16_t>(cp1251::Decode(static_cast<unsigned char>(byte))));
  return text;
}

std::string FromQString(const QString& text) { return Utf8ToCp1251(text.toStdString()); }

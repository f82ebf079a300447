#pragma once
// A text laid out once and drawn many times: lays it out again only when
// the text has changed since.
#include <QFont>
#include <QStaticText>
#include <QString>

inline const QStaticText& KeepLaidOut(QStaticText& laidOut, const QString& text, const QFont& font) {
  if (laidOut.text() != text) {
    laidOut.setText(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare(QTransform(), font);
  }
  return laidOut;
}

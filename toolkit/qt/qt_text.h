#pragma once
// Where the program's single-byte texts meet Qt's Unicode strings.
#include <QString>
#include <string>
#include <string_view>

QString ToQString(std::string_view cp1251Text);
// A character the code page cannot hold (typed into the memo, say) becomes '?'.
std::string FromQString(const QString& text);

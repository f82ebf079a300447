#pragma once
// A message kept as its English pattern and its arguments until it is
// written, so that one problem can be written in two languages: the
// problems column's (English unless --language says) and standard error's.
// The English pattern is the catalogue's key (msgid); "%s" or "%N$s" stand
// for the arguments, as gettext's c-format has them, so that msgfmt checks
// that a translation keeps them.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

enum class TLanguage { English, Russian };

struct TMessage {
  const char* English = nullptr;  // none: no message
  std::vector<std::string> Arguments;
  explicit operator bool() const { return English != nullptr; }
};

// xgettext takes the patterns from these calls (po/CMakeLists.txt names them).
inline TMessage Message(const char* english, std::initializer_list<std::string> arguments = {}) {
  return {english, arguments};
}
// A pattern marked for the catalogue where it is kept, translated where it is written.
constexpr const char* Marked(const char* english) { return english; }

// The pattern with its arguments in place.
std::string Formatted(std::string_view pattern, const std::vector<std::string>& arguments);
// The message in English; empty for none.
std::string EnglishText(const TMessage& message);

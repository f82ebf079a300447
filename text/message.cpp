/*
 * Copies the pattern, putting an argument where "%s" or "%N$s" stands; "%%" gives one '%', and a
 * '%' that names no existing argument is kept as it is, with the rest copied after it.
 */
#include "text/message.h"

std::string Formatted(std::string_view pattern, const std::vector<std::string>& arguments) {
  std::string text;
  std::size_t next = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%' || i + 1 == pattern.size()) {
      text += pattern[i];
      continue;
    }
    if (pattern[i + 1] == '%') {
      text += '%';
      ++i;
      continue;
    }
    // "%s", or "%N$s" where a translation puts them in another order.
    std::size_t at = i + 1, index = next;
    if (at + 1 < pattern.size() && pattern[at] >= '1' && pattern[at] <= '9' && pattern[at + 1] == '$') {
      // The digit counts from 1: with {"a", "b"}, "%2$s of %1$s" gives "b of a", and a plain "%s"
      // after "%N$s" takes argument N+1.
      index = static_cast<std::size_t>(pattern[at] - '1');
      at += 2;
    }
    if (at < pattern.size() && pattern[at] == 's' && index < arguments.size()) {
      text += arguments[index];
      next = index + 1;
      i = at;
    } else {
      text += '%';
    }
  }
  return text;
}

std::string EnglishText(const TMessage& message) {
  return message ? Formatted(message.English, message.Arguments) : std::string();
}

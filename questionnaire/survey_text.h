#pragma once
// The survey's texts: Windows-1251 in fixed slots, checked when compiled.
#include "toolkit/short_string.h"

using TextSlot = ShortString<200>;   // a question or sub-item text
using LabelSlot = ShortString<40>;   // an answer label

namespace survey_text_detail {
// Cyrillic letters without ё, digits, the blank and ( ) , - . : ? only.
constexpr bool Allowed(char32_t c) {
  if (c >= U'А' && c <= U'я') return true;
  if (c >= U'0' && c <= U'9') return true;
  for (char32_t mark : U" (),-.:?")
    if (c == mark) return true;
  return false;
}
}  // namespace survey_text_detail

consteval TextSlot Text(std::u8string_view utf8) {
  return ToShortString<200>(utf8, survey_text_detail::Allowed);
}

consteval LabelSlot Label(std::u8string_view utf8) {
  return ToShortString<40>(utf8, survey_text_detail::Allowed);
}

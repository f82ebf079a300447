/*
 * Checks a respondent's code in Windows-1251 and returns the message for the first rule it breaks,
 * or an empty view when it passes.
 */
#include "questionnaire/respondent_code.h"

#include "toolkit/short_string.h"

namespace {

constexpr WindowText Empty = Ansi(u8"Введите код: от 1 до 32 букв, цифр и знаков - _ . /");
constexpr WindowText TooLong = Ansi(u8"Код длиннее 32 знаков");
constexpr WindowText NotAllowed = Ansi(u8"В коде могут быть только буквы (латинские и русские), цифры и знаки - _ . /");
constexpr WindowText NoLetter = Ansi(u8"В коде нужна хотя бы одна буква");
constexpr WindowText StartsWithDash = Ansi(u8"Код не может начинаться со знака «-»");

constexpr std::size_t MostCharacters = 32;

// Windows-1251's Russian letters: А-я, Ё and ё.
bool IsLetter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0 || c == 0xA8 || c == 0xB8;
}

bool IsAllowed(unsigned char c) {
  return IsLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '/';
}

}  // namespace

std::string_view RespondentCodeProblem(std::string_view code) {
  if (code.empty()) return Empty.View();
  bool letter = false;
  // Characters are checked before length. A 40-character code containing a blank gets the
  // character message, not the length message.
  for (char c : code) {
    if (!IsAllowed(static_cast<unsigned char>(c))) return NotAllowed.View();
    letter = letter || IsLetter(static_cast<unsigned char>(c));
  }
  // The length counts bytes, which is one byte per character in Windows-1251.
  if (code.size() > MostCharacters) return TooLong.View();
  if (code.front() == '-') return StartsWithDash.View();
  // A code made only of digits and marks, such as 12.5, fails here.
  if (!letter) return NoLetter.View();
  return {};
}

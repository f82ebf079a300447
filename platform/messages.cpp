/*
 * Keeps the run's language in file-wide state and turns English patterns into the messages shown,
 * opening the catalogue at the first non-English lookup only; Tr uses the stored language, Text a
 * given one.
 */
#include "platform/messages.h"

#include "platform/catalogue.h"

namespace {
TLanguage language_ = TLanguage::English;
bool opened_ = false;
}  // namespace

void UseMessagesLanguage(TLanguage language) { language_ = language; }

TLanguage MessagesLanguage() { return language_; }

const char* Translated(const char* english, TLanguage language) {
  if (language == TLanguage::English) return english;
  if (!opened_) {
    OpenCatalogue();
    opened_ = true;
  }
  return FromCatalogue(english);
}

std::string Text(const TMessage& message, TLanguage language) {
  return Formatted(Translated(message.English, language), message.Arguments);
}

std::string Tr(const char* english, std::initializer_list<std::string> arguments) {
  return Formatted(Translated(english, language_), arguments);
}

#pragma once
// Messages in the run's language, through the catalogue of Russian
// translations (po/ru.po, built into sf36-score.mo), which the run's
// language alone chooses, whatever locales the system has generated.
#include <initializer_list>
#include <string>

#include "text/message.h"

// Once, before any message: the language of standard error and --help.
void UseMessagesLanguage(TLanguage language);
TLanguage MessagesLanguage();

// The pattern in `language`: the English itself, or its translation (the
// English where the catalogue has none).
const char* Translated(const char* english, TLanguage language);
std::string Text(const TMessage& message, TLanguage language);

// A message in the run's language.
std::string Tr(const char* english, std::initializer_list<std::string> arguments = {});

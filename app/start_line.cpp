/*
 * Reads the window program's arguments left to right into a TStartLine. --help or --version
 * returns at once with text to show, --record takes the next argument as the file to record into,
 * and any other argument starting with "--" refuses the line; other arguments are passed over.
 * Whichever of these comes first decides, so "--bogus --help" is refused.
 */
#include "app/start_line.h"

#include "platform/system.h"

namespace {

constexpr const char* Usage = "Использование: sf36 [--record ФАЙЛ]\n";
constexpr const char* Help =
    "Анкета SF-36 для одного участника в одном окне: 36 вопросов, затем восемь шкал.\n"
    "Без параметров программа ничего не читает и не записывает.\n"
    "\n"
    "  --record ФАЙЛ  записывать каждое интервью строкой в ФАЙЛ (CSV): код участника,\n"
    "                 время начала и конца, 36 ответов и баллы шкал; сначала окно\n"
    "                 спрашивает код участника. Несколько компьютеров могут дописывать\n"
    "                 один файл, например в общей папке.\n"
    "  --help         эта справка\n"
    "  --version      версия программы\n";

// Each refusal carries the program name, the reason and the usage line.
TStartLine Refused(const std::string& why) { return {TStartLine::Refused, "", "sf36: " + why + "\n" + Usage}; }

}  // namespace

TStartLine ReadStartLine(const std::vector<std::string>& arguments) {
  TStartLine line;
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    const std::string& argument = arguments[k];
    if (argument == "--help") return {TStartLine::Told, "", std::string(Usage) + Help};
    if (argument == "--version") return {TStartLine::Told, "", "sf36 " SF36_VERSION "\n"};
    if (argument == "--record") {
      if (k + 1 >= arguments.size() || arguments[k + 1].empty())
        return Refused("после --record нужен файл, в который записывать интервью");
      // A later --record replaces an earlier one's file.
      line.RecordFile = arguments[++k];
      if (IsFolder(line.RecordFile)) return Refused("«" + line.RecordFile + "» — папка, а не файл");
    } else if (argument.starts_with("--")) {
      return Refused("неизвестный параметр «" + argument + "»");
    }
  }
  return line;
}

#include <libintl.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "platform/catalogue.h"
#include "platform/system.h"

namespace {

// The folder of the running program, from /proc/self/exe.
std::string ProgramFolder() {
  char path[4096];
  const ssize_t size = readlink("/proc/self/exe", path, sizeof path - 1);
  if (size <= 0) return ".";
  const std::string program(path, static_cast<std::size_t>(size));
  return program.substr(0, program.rfind('/'));
}

}  // namespace

void OpenCatalogue() {
  // gettext takes the language from LANGUAGE, but ignores it in the "C"
  // locale: C.UTF-8, which every Debian has, serves where ru_RU is not
  // generated. Only messages: numbers keep the C locale's point.
  setenv("LANGUAGE", "ru", 1);
  std::setlocale(LC_MESSAGES, "C.UTF-8");
  const std::string folder = ProgramFolder();
  const std::string beside = folder + "/locale";
  bindtextdomain(CatalogueDomain, (IsFolder(beside) ? beside : folder + "/../share/locale").c_str());
  // The texts in UTF-8, whatever the locale's character set.
  bind_textdomain_codeset(CatalogueDomain, "UTF-8");
}

const char* FromCatalogue(const char* english) { return dgettext(CatalogueDomain, english); }

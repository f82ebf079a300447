/*
 * POSIX versions of the system calls the run needs: arguments, files, terminals, local time and
 * the messages' language.
 */
#include "batch/platform/system.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

std::vector<std::string> CommandLineArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

// POSIX streams carry bytes as they are.
void UseBinaryStandardStreams() {}

std::FILE* OpenToRead(const std::string& path) { return std::fopen(path.c_str(), "rb"); }

void RemoveFile(const std::string& path) { unlink(path.c_str()); }

bool IsTerminal(std::FILE* stream) { return isatty(fileno(stream)) == 1; }

void WriteText(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

// Compares device and inode numbers; false when either path cannot be statted, e.g. when it does
// not exist yet.
bool SameFile(const std::string& a, const std::string& b) {
  struct stat first, second;
  return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

// Only this exact spelling counts.
bool IsNullDevice(const std::string& path) { return path == "/dev/null"; }

std::tm LocalTime(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  return local;
}

bool UserLanguageIsRussian() {
  // The first of these that is set and not empty decides, so LANG=ru_RU with LC_MESSAGES=C gives
  // false.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return std::string_view(value).starts_with("ru");
  }
  return false;
}

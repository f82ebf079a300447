/*
 * The POSIX side of the system layer. Arguments, paths and text pass through as bytes, while file
 * identity, folders and language come from stat, the environment and the user-dirs.dirs file.
 */
#include "platform/system.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <ctime>

// argv[0] is the program's name, so the range starts one past it; with argc 1 the vector is empty.
std::vector<std::string> CommandLineArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

// POSIX streams carry bytes as they are.
void UseBinaryStandardStreams() {}

std::FILE* OpenToRead(const std::string& path) { return std::fopen(path.c_str(), "rb"); }

void RemoveFile(const std::string& path) { unlink(path.c_str()); }

bool IsTerminal(std::FILE* stream) { return isatty(fileno(stream)) == 1; }

void WriteText(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first, second;
  // Equal device and inode numbers mean one file, whatever links led to it. A path that stat
  // cannot read gives false.
  return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

bool IsNullDevice(const std::string& path) { return path == "/dev/null"; }

bool IsFolder(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string DocumentsFolder() {
  const char* home = std::getenv("HOME");
  if (!home || !*home) return "";
  // XDG_DOCUMENTS_DIR="$HOME/Documents", as xdg-user-dirs writes it.
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // The file is looked for under XDG_CONFIG_HOME when that is set and not empty, else under
  // ~/.config. If the file is missing, the loop reads nothing.
  std::ifstream dirs((config && *config ? std::string(config) : std::string(home) + "/.config") + "/user-dirs.dirs");
  for (std::string line; std::getline(dirs, line);) {
    constexpr std::string_view key = "XDG_DOCUMENTS_DIR=\"";
    if (!line.starts_with(key) || !line.ends_with('"')) continue;
    std::string folder = line.substr(key.size(), line.size() - key.size() - 1);
    // Only a leading $HOME is expanded: with HOME /home/a, "$HOME/Docs" becomes /home/a/Docs. A
    // line naming a folder that does not exist is passed over.
    if (folder.starts_with("$HOME")) folder = home + folder.substr(5);
    if (IsFolder(folder)) return folder;
  }
  const std::string documents = std::string(home) + "/Documents";
  return IsFolder(documents) ? documents : home;
}

std::tm LocalTime(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  return local;
}

bool UserLanguageIsRussian() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first variable that is set and not empty decides alone: LC_ALL=C together with
    // LANG=ru_RU gives false.
    if (value && *value) return std::string_view(value).starts_with("ru");
  }
  return false;
}

/*
 * Runs the program under test through the shell with a given input on standard input, and gives
 * back its exit status and every byte of its standard output and error, all kept in one temporary
 * folder made once per test process. The command comes from SF36_SCORE_COMMAND when that is set,
 * else from SF36_SCORE. An ".exe" in the command marks the Windows build, which picks the null
 * device's name and where leftover temporary files are looked for. Each Score call overwrites the
 * same in.csv, out and err.
 */
#include "tests/score_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

const fs::path Folder = [] {
  // mkdtemp fills in the XXXXXX in place, so it is given the string's own writable buffer.
  std::string pattern = (fs::temp_directory_path() / "sf36-score-test-XXXXXX").string();
  return fs::path(mkdtemp(pattern.data()));
}();

// Opened as binary, so CR, LF and byte-order marks come back exactly as written.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::ostream& operator<<(std::ostream& os, const TResult& r) {
  return os << "status " << r.Status << "\n--- stdout\n" << r.Out << "--- stderr\n" << r.Err;
}

// SF36_SCORE_COMMAND runs another build the same way, such as the Windows one under Wine.
const std::string Program = [] {
  const char* command = std::getenv("SF36_SCORE_COMMAND");
  return std::string(command ? command : SF36_SCORE);
}();

TResult Score(const std::string& input, const std::string& arguments, const std::string& environment) {
  WriteFile(Folder / "in.csv", input);
  // Assignments in environment come before the program, so the shell sets them for that one
  // command only.
  const std::string command = environment + " " + Program + " " + arguments + " <" + (Folder / "in.csv").string() +
                              " >" + (Folder / "out").string() + " 2>" + (Folder / "err").string();
  const int status = std::system(command.c_str());
  // WEXITSTATUS takes the program's exit code out of the wait status that system returns.
  return {WEXITSTATUS(status), ReadFile(Folder / "out"), ReadFile(Folder / "err")};
}

bool WindowsProgram() { return Program.find(".exe") != std::string::npos; }

std::string NullDevice() { return WindowsProgram() ? "NUL" : "/dev/null"; }

std::string TemporaryFolderSetting(const fs::path& folder) {
  fs::create_directories(folder);
  // The folder is made in either case, but under Wine no assignment points the program at it.
  return WindowsProgram() ? "" : "TMPDIR=" + folder.string();
}

std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

std::vector<std::string> LeftInTemporaryFolder(const fs::path& folder) {
  std::vector<std::string> left;
  if (!WindowsProgram()) {
    for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename().string());
    return left;
  }
  // Under Wine only names beginning sf36-score- count, looked for in each user's Temp and
  // AppData/Local/Temp. A note stands in the list when the prefix or every such folder is unknown,
  // so a test that expects an empty list fails and shows why.
  const char* prefix = std::getenv("SF36_SCORE_WINEPREFIX");
  if (!prefix) return {"(SF36_SCORE_WINEPREFIX is not set: the prefix's temporary folder is not known)"};
  // The prefix's user's own: C:\users\<name>\Temp (Wine 8), or
  // C:\users\<name>\AppData\Local\Temp (Wine 10, as Windows has it).
  bool found = false;
  for (const auto& user : fs::directory_iterator(fs::path(prefix) / "drive_c" / "users"))
    for (const fs::path& temporary : {user.path() / "Temp", user.path() / "AppData" / "Local" / "Temp"}) {
      if (!fs::is_directory(temporary)) continue;
      found = true;
      for (const auto& entry : fs::directory_iterator(temporary))
        if (std::string name = entry.path().filename().string(); name.starts_with("sf36-score-"))
          left.push_back(name);
    }
  if (!found) left.push_back("(no temporary folder in " + std::string(prefix) + ")");
  return left;
}

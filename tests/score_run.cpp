#include "tests/score_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

const fs::path Folder = [] {
  std::string pattern = (fs::temp_directory_path() / "sf36-score-test-XXXXXX").string();
  return fs::path(mkdtemp(pattern.data()));
}();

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
  const std::string command = environment + " " + Program + " " + arguments + " <" + (Folder / "in.csv").string() +
                              " >" + (Folder / "out").string() + " 2>" + (Folder / "err").string();
  const int status = std::system(command.c_str());
  return {WEXITSTATUS(status), ReadFile(Folder / "out"), ReadFile(Folder / "err")};
}

std::string NullDevice() { return Program.find(".exe") == std::string::npos ? "/dev/null" : "NUL"; }

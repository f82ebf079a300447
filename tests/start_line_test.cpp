// The window's command line, as a user gives it: --help and --version told
// on standard output with status 0; a mistyped option, a --record without
// its file or with a folder refused on standard error with status 2; none
// of them opens a window (there is no display to open one on).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/score_run.h"

namespace {

TResult RunWindow(const std::string& arguments) {
  const std::string out = (Folder / "sf36.out").string(), err = (Folder / "sf36.err").string();
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb " + std::string(SF36_WINDOW) + " " +
                              arguments + " >" + out + " 2>" + err;
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
}

}  // namespace

TEST(StartLine, HelpVersionAndEveryRefusal) {
  TResult result = RunWindow("--help");
  EXPECT_EQ(result.Status, 0) << result;
  EXPECT_TRUE(result.Out.starts_with("Использование: sf36 [--record ФАЙЛ]\n")) << result;
  EXPECT_NE(result.Out.find("--version"), std::string::npos);
  EXPECT_EQ(result.Err, "");

  result = RunWindow("--version");
  EXPECT_EQ(result, (TResult{0, "sf36 " SF36_VERSION "\n", ""}));

  struct TCase {
    std::string Arguments, Says;
  };
  std::filesystem::create_directories(Folder / "a folder");
  const TCase refused[] = {
      {"--recrod study.csv", "sf36: неизвестный параметр «--recrod»\n"},
      {"--record study.csv --verbose", "sf36: неизвестный параметр «--verbose»\n"},
      {"--record", "sf36: после --record нужен файл, в который записывать интервью\n"},
      {"--record ''", "sf36: после --record нужен файл, в который записывать интервью\n"},
      {"--record '" + (Folder / "a folder").string() + "'", "sf36: «" + (Folder / "a folder").string() + "» — папка, а не файл\n"},
  };
  for (const TCase& c : refused) {
    result = RunWindow(c.Arguments);
    EXPECT_EQ(result, (TResult{2, "", c.Says + "Использование: sf36 [--record ФАЙЛ]\n"})) << c.Arguments;
  }
}

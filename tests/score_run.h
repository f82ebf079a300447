#pragma once
// The built sf36-score run as a user runs it, the input on standard input:
// every byte it writes and its exit status.
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// A folder of the test run's own.
extern const std::filesystem::path Folder;

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& text);

struct TResult {
  int Status;
  std::string Out, Err;
  bool operator==(const TResult&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TResult& r);

// `environment`: assignments put before the command, such as "TMPDIR=/x".
TResult Score(const std::string& input, const std::string& arguments = "", const std::string& environment = "");

// The device that keeps nothing, as the program under test names it.
std::string NullDevice();

// Whether the program under test is the Windows one, under Wine.
bool WindowsProgram();

// The environment that has the program keep its temporary files in
// `folder`, where the system takes that from a caller: TMPDIR on POSIX.
// Under Wine a Windows program keeps them in its prefix's own folder
// (SF36_SCORE_WINEPREFIX), set by the prefix's registry alone.
std::string TemporaryFolderSetting(const std::filesystem::path& folder);

// What the program left in its temporary folder: all that `folder` holds
// on POSIX; under Wine, where others keep theirs too, the files named as
// the program names its own.
std::vector<std::string> LeftInTemporaryFolder(const std::filesystem::path& folder);
// The names of what a folder holds.
std::set<std::string> NamesIn(const std::filesystem::path& folder);

#pragma once
// The built sf36-score run as a user runs it, the input on standard input:
// every byte it writes and its exit status.
#include <filesystem>
#include <ostream>
#include <string>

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

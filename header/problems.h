#pragma once
// The problems found in a run's cells and lines: joined for each record's
// problems cell, and told on standard error, where a study with many gaps
// would otherwise bury everything else: the first hundred of a run, unless
// every one is asked for, then how many more there were.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// A record's problems, as its problems cell holds them.
class TRecordProblems {
 public:
  void Add(std::string_view problem);
  const std::string& Text() const { return text_; }
  void Clear() { text_.clear(); }

 private:
  std::string text_;
};

inline constexpr std::int64_t MostProblemsTold = 100;

class TProblemLog {
 public:
  TProblemLog(std::FILE* err, bool all) : err_(err), all_(all) {}
  // Counts a problem of a cell or a line; whether it is to be told.
  bool Counts() { return ++count_ <= MostProblemsTold || all_; }
  // A whole message, told as it is: one counted in, or one that stops the
  // run or concerns the header, which are never held back.
  void Tell(std::string_view message) const;
  // After the run: how many were not told, and where they are (`where`:
  // "the problems column of its line", say).
  void TellUntold(std::string_view inputName, const std::string& where) const;

 private:
  std::FILE* err_;
  bool all_;
  std::int64_t count_ = 0;
};

#pragma once
// Where the scores go, standard output or -o's file: every write checked,
// so that a full disk or a closed pipe stops the run at once rather than
// at its end, if ever.
#include <cstdio>
#include <string_view>

class TOutputStream {
 public:
  explicit TOutputStream(std::FILE* stream) : Stream_(stream) {}
  // False once a write has failed; nothing is written after that.
  bool Write(std::string_view bytes);
  bool Failed() const { return Error_ != 0; }
  // What the failed write gave as errno.
  int Error() const { return Error_; }
  std::FILE* Stream() const { return Stream_; }

 private:
  std::FILE* Stream_;
  int Error_ = 0;
};

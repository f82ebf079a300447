#pragma once
// Standard input kept in a file, for a reader that needs a path and seeks.
#include <cstdio>
#include <string>
#include <string_view>

// Removed when it goes.
struct TTemporaryCopy {
  std::string Path;
  void* Handle = nullptr;  // Windows: held open, the system deleting the file as it closes, however the run ends
  int Descriptor = -1;     // POSIX: the file's, as it has no name but /dev/fd/N, the Path
  TTemporaryCopy() = default;
  TTemporaryCopy(const TTemporaryCopy&) = delete;
  TTemporaryCopy& operator=(const TTemporaryCopy&) = delete;
  ~TTemporaryCopy();
};

// `first`, then the rest of `in`, into a new file of the temporary folder;
// what stopped it, or nothing.
std::string CopyToTemporaryFile(std::FILE* in, std::string_view first, TTemporaryCopy& copy);

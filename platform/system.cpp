#include "platform/system.h"

#include <filesystem>
#include <system_error>

#include "platform/utf8_path.h"

// By the device and the file's number on POSIX, the volume and the file's
// index on Windows, which every name of the file shares.
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return std::filesystem::equivalent(PathOfUtf8(a), PathOfUtf8(b), error);
}

bool IsFolder(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(PathOfUtf8(path), error);
}

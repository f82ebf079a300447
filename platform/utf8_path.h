#pragma once
// Our UTF-8 paths as std::filesystem's and back: a narrow string it would
// read, on Windows, in the ANSI code page, which cannot hold every name.
#include <filesystem>
#include <string>
#include <string_view>

inline std::filesystem::path PathOfUtf8(std::string_view utf8) { return std::u8string(utf8.begin(), utf8.end()); }

inline std::string Utf8OfPath(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return {utf8.begin(), utf8.end()};
}

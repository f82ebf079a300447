#include "batch/items_option.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/system.h"
#include "text/text_encoding.h"

namespace {

// A list of 36 names is a few hundred bytes: anything far longer is not one.
constexpr std::size_t MostListSize = 1 << 16;

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find(separator, at);
    parts.emplace_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) return parts;
    at = end + 1;
  }
}

}  // namespace

std::string ReadItemsOption(const std::string& value, std::vector<std::string>& items) {
  if (!value.starts_with('@')) {
    items = Split(value, ',');
    return "";
  }
  const std::string path = value.substr(1);
  std::FILE* file = path.empty() ? nullptr : OpenToRead(path);
  if (!file) return "--items @FILE: cannot read " + (path.empty() ? "an unnamed file" : path + ": " + std::strerror(errno));
  std::string text(MostListSize + 1, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), file));
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return "--items @FILE: cannot read " + path;
  if (text.size() > MostListSize) return "--items @FILE: " + path + " is longer than 64 KiB: not a list of 36 names";
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  if (text.ends_with('\n')) text.pop_back();
  items = Split(text, '\n');
  for (std::string& name : items) {
    if (name.ends_with('\r')) name.pop_back();
    name = Readable(name);
  }
  return "";
}

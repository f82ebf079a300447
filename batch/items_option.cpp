/*
 * Reads --items. A plain value is split at commas. "@FILE" reads at most 64 KiB of the file, drops
 * a leading UTF-8 byte-order mark and one final newline, and takes one name a line through
 * Readable.
 */
#include "batch/items_option.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/system.h"
#include "text/text.h"
#include "text/text_encoding.h"

namespace {

// A list of 36 names is a few hundred bytes: anything far longer is not one.
constexpr std::size_t MostListSize = 1 << 16;

}  // namespace

TMessage ReadItemsOption(const std::string& value, std::vector<std::string>& items) {
  if (!value.starts_with('@')) {
    items = Split(value, ',');
    return {};
  }
  const std::string path = value.substr(1);
  std::FILE* file = path.empty() ? nullptr : OpenToRead(path);
  if (!file)
    return path.empty() ? Message("--items @FILE: cannot read an unnamed file")
                        : Message("--items @FILE: cannot read %s: %s", {path, std::strerror(errno)});
  // One byte more than the limit is asked for, so a read that fills the buffer shows the file is
  // too long.
  std::string text(MostListSize + 1, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), file));
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return Message("--items @FILE: cannot read %s", {path});
  if (text.size() > MostListSize)
    return Message("--items @FILE: %s is longer than 64 KiB: not a list of 36 names", {path});
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  // Without this, a file ending in a newline would give an empty last name.
  if (text.ends_with('\n')) text.pop_back();
  items = Split(text, '\n');
  for (std::string& name : items) {
    if (name.ends_with('\r')) name.pop_back();
    name = Readable(name);
  }
  return {};
}

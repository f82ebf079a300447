/*
 * Reads the header's width, height and colour count, builds a palette indexed by each colour
 * line's first byte, and maps each pixel character of the following rows to ARGB.
 */
#include "toolkit/xpm_pixels.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

namespace {

// The whole number in text at `at`, past any spaces; `at` moves past it.
int NextNumber(std::string_view text, std::size_t& at) {
  while (at < text.size() && text[at] == ' ') ++at;
  int value = 0;
  // If there are no digits, from_chars leaves `ptr` at the start and `value` at 0.
  at = static_cast<std::size_t>(std::from_chars(text.data() + at, text.data() + text.size(), value).ptr - text.data());
  return value;
}

}  // namespace

TXpmPixels XpmPixels(const char* const* xpm) {
  const std::string_view header = xpm[0];
  std::size_t at = 0;
  TXpmPixels pixels;
  pixels.Width = NextNumber(header, at);
  pixels.Height = NextNumber(header, at);
  const int colours = NextNumber(header, at);
  // By the pixel's character: each line is "<character> c <#RRGGBB or None>".
  std::array<std::uint32_t, 256> palette{};
  for (int i = 1; i <= colours; ++i) {
    const std::string_view line = xpm[i];
    // The value follows " c ", for example "#FF0000".
    const std::string_view value = line.substr(line.find(" c ") + 3);
    std::uint32_t argb = 0;
    if (value != "None") {
      // The '#' is skipped and the rest parsed as hex, and then full alpha is added, so "#FF0000"
      // becomes 0xFFFF0000.
      std::from_chars(value.data() + 1, value.data() + value.size(), argb, 16);
      argb |= 0xFF000000u;
    }
    // "None" stays 0, which is fully transparent. A character with no colour line also maps to 0.
    palette[static_cast<unsigned char>(line[0])] = argb;
  }
  pixels.Argb.reserve(static_cast<std::size_t>(pixels.Width) * static_cast<std::size_t>(pixels.Height));
  for (int y = 0; y < pixels.Height; ++y)
    for (int x = 0; x < pixels.Width; ++x)
      pixels.Argb.push_back(palette[static_cast<unsigned char>(xpm[1 + colours + y][x])]);
  return pixels;
}

#pragma once
// An XPM picture of one character per pixel, as the program's icon is
// written, as 32-bit ARGB pixels row by row; "None" is transparent.
#include <cstdint>
#include <vector>

struct TXpmPixels {
  int Width = 0, Height = 0;
  std::vector<std::uint32_t> Argb;
};

TXpmPixels XpmPixels(const char* const* xpm);

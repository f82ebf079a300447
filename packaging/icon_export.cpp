// Writes the window's own icon for the desktop: an SVG, one square per
// pixel, PNGs at the sizes the icon theme asks for and a Windows icon
// holding the same PNGs, all from the XPM the window shows, so that the
// pictures cannot drift apart.
//   icon-export FOLDER NAME   ->  FOLDER/NAME.svg, FOLDER/<n>x<n>/NAME.png, FOLDER/NAME.ico
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/icon.h"
#include "toolkit/xpm_pixels.h"

namespace {

// Colour channels are stored as they are, not multiplied by alpha; an A of 0 is fully clear.
struct Rgba {
  std::uint8_t R = 0, G = 0, B = 0, A = 0;
};

// Pixels run row by row from the top, Width * Height of them; At does not check its bounds.
struct Picture {
  int Width = 0, Height = 0;
  std::vector<Rgba> Pixels;
  const Rgba& At(int x, int y) const { return Pixels[y * Width + x]; }
};

// XpmPixels gives each pixel packed as 0xAARRGGBB; the shifts split it, with alpha from the top
// byte.
Picture ReadXpm(const char* const* xpm) {
  const TXpmPixels read = XpmPixels(xpm);
  Picture picture{read.Width, read.Height, {}};
  for (std::uint32_t argb : read.Argb)
    picture.Pixels.push_back({static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                              static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)});
  return picture;
}

// Each target pixel takes the source pixels it covers, weighted by how much
// of each it covers: whole-number enlargements stay sharp, 16 px averages.
Picture Scaled(const Picture& from, int size) {
  Picture to{size, size, std::vector<Rgba>(static_cast<std::size_t>(size) * size)};
  // One step, taken from the width, serves both axes, so the source is treated as square; a
  // 32-pixel source gives step 2 at 16 px and 0.25 at 128 px.
  const double step = static_cast<double>(from.Width) / size;
  // How much of source pixel s lies under target pixel t, along one axis.
  const auto overlap = [step](int s, int t) {
    // With step 0.25, target 5 spans 1.25 to 1.5, and source 1 gets min(2, 1.5) - max(1, 1.25) =
    // 0.25.
    return std::max(0.0, std::min(s + 1.0, (t + 1) * step) - std::max(s * 1.0, t * step));
  };
  // Where target t's span ends in source pixels, capped at the image's length so the loops stay
  // inside it.
  const auto last = [step](int t, int length) { return std::min<double>(length, (t + 1) * step); };
  for (int ty = 0; ty < size; ++ty)
    for (int tx = 0; tx < size; ++tx) {
      std::array<double, 4> sum{};  // premultiplied r, g, b, then alpha
      // Starting at the floor of the span's start, the loops visit every source pixel the span
      // touches.
      for (int sy = static_cast<int>(ty * step); sy < last(ty, from.Height); ++sy)
        for (int sx = static_cast<int>(tx * step); sx < last(tx, from.Width); ++sx) {
          const Rgba& p = from.At(sx, sy);
          // Weighting by alpha keeps the colour of clear pixels out of the average.
          const double w = overlap(sx, tx) * overlap(sy, ty) * p.A / 255.0;
          sum[0] += w * p.R;
          sum[1] += w * p.G;
          sum[2] += w * p.B;
          sum[3] += w;
        }
      Rgba& out = to.Pixels[ty * size + tx];
      // A target with no opaque coverage keeps colour 0 and skips a division by zero.
      if (sum[3] > 0) {
        out.R = static_cast<std::uint8_t>(sum[0] / sum[3] + 0.5);
        out.G = static_cast<std::uint8_t>(sum[1] / sum[3] + 0.5);
        out.B = static_cast<std::uint8_t>(sum[2] / sum[3] + 0.5);
      }
      // Opacity over the span's area: at step 2, four opaque pixels give 255 * 4 / 4 = 255, and
      // two give 128.
      out.A = static_cast<std::uint8_t>(255 * sum[3] / (step * step) + 0.5);
    }
  return to;
}

// Appends one PNG chunk: the data's length big-endian, the four-letter type, the data, then a
// CRC-32 over type and data together.
void PutChunk(std::string& png, const char* type, const std::string& data) {
  const std::uint32_t length = static_cast<std::uint32_t>(data.size());
  for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>(length >> shift);
  const std::string body = std::string(type, 4) + data;
  png += body;
  const auto crc = static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
  for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>(crc >> shift);
}

std::string Png(const Picture& picture) {
  std::string header;
  // IHDR begins with width and height, each four bytes big-endian.
  for (int value : {picture.Width, picture.Height})
    for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>(value >> shift);
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, no interlace
  std::string rows;
  for (int y = 0; y < picture.Height; ++y) {
    rows += '\0';  // no filter
    for (int x = 0; x < picture.Width; ++x) {
      const Rgba& p = picture.At(x, y);
      rows += {static_cast<char>(p.R), static_cast<char>(p.G), static_cast<char>(p.B),
               static_cast<char>(p.A)};
    }
  }
  // compressBound leaves room for the worst case; packedSize then comes back as the bytes
  // compress2 wrote at level 9.
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::string packed(packedSize, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
            reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()), 9);
  packed.resize(packedSize);
  std::string png = "\x89PNG\r\n\x1a\n";
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", "");
  return png;
}

// A row's run of identical pixels becomes one rectangle a pixel high, and clear runs are left out;
// crispEdges asks renderers not to blend the squares' edges.
std::string Svg(const Picture& picture) {
  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << picture.Width << "\" height=\""
      << picture.Height << "\" viewBox=\"0 0 " << picture.Width << ' ' << picture.Height
      << "\" shape-rendering=\"crispEdges\">\n";
  // Room for #rrggbb and the terminating null.
  char colour[8];
  for (int y = 0; y < picture.Height; ++y)
    for (int x = 0; x < picture.Width;) {
      const Rgba p = picture.At(x, y);
      int run = 1;
      while (x + run < picture.Width && picture.At(x + run, y).A == p.A &&
             picture.At(x + run, y).R == p.R && picture.At(x + run, y).G == p.G &&
             picture.At(x + run, y).B == p.B)
        ++run;
      if (p.A != 0) {
        std::snprintf(colour, sizeof colour, "#%02x%02x%02x", p.R, p.G, p.B);
        svg << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << run
            << "\" height=\"1\" fill=\"" << colour << "\"/>\n";
      }
      x += run;
    }
  svg << "</svg>\n";
  return svg.str();
}

// Lowest byte first, `bytes` of them.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i));
}

// An icon directory of 32-bit PNG images, as Windows reads them since Vista.
std::string Ico(const std::vector<std::pair<int, std::string>>& pngs) {
  // A 6-byte header (reserved 0, type, image count), then a 16-byte entry per image, then the PNGs
  // in the same order.
  std::string ico;
  PutLittleEndian(ico, 0, 2);
  PutLittleEndian(ico, 1, 2);  // an icon, not a cursor
  PutLittleEndian(ico, static_cast<std::uint32_t>(pngs.size()), 2);
  // The first image follows the header and entries: for six images, 6 + 16 * 6 = 102.
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * pngs.size());
  for (const auto& [size, png] : pngs) {
    for (int side = 0; side < 2; ++side) ico += static_cast<char>(size >= 256 ? 0 : size);  // 0 stands for 256
    PutLittleEndian(ico, 0, 2);   // no palette
    PutLittleEndian(ico, 1, 2);   // planes
    PutLittleEndian(ico, 32, 2);  // bits per pixel
    PutLittleEndian(ico, static_cast<std::uint32_t>(png.size()), 4);
    PutLittleEndian(ico, offset, 4);
    offset += static_cast<std::uint32_t>(png.size());
  }
  for (const auto& entry : pngs) ico += entry.second;
  return ico;
}

// Creates any missing folders first, so FOLDER/16x16 and the rest need not exist beforehand.
void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: icon-export FOLDER NAME\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::string name = argv[2];
  const Picture icon = ReadXpm(ProgramIcon);
  Write(folder / (name + ".svg"), Svg(icon));
  std::vector<std::pair<int, std::string>> pngs;
  // Each size is scaled from the XPM itself, not from another size, written as the theme's PNG and
  // kept for the .ico.
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const std::string theme = std::to_string(size) + "x" + std::to_string(size);
    pngs.emplace_back(size, Png(Scaled(icon, size)));
    Write(folder / theme / (name + ".png"), pngs.back().second);
  }
  Write(folder / (name + ".ico"), Ico(pngs));
  return 0;
}

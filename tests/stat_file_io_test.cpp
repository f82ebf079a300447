// ReadStat's reads and seeks through the read-ahead give the file's own
// bytes and offsets, wherever they fall against the buffer's bounds.
#include <gtest/gtest.h>
#include <readstat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/stat_file_io.h"

namespace fs = std::filesystem;

// Reads and seeks are mixed at random against a file larger than one read-ahead buffer, and a
// mirrored offset `at` tracks where each result must fall.
TEST(StatFileIo, ReadsAndSeeksGiveTheFilesBytesAndOffsets) {
  std::string bytes(300000, '\0');
  // The value changes with position, so bytes taken from a wrong offset fail the comparison.
  for (size_t k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<char>(k * 7 + k / 251);
  const fs::path path = fs::temp_directory_path() / ("sf36-stat-file-io-" + std::to_string(std::random_device{}()));
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

  readstat_parser_t* parser = readstat_parser_init();
  TStatFileContext file;
  SetFileHandlers(parser, file);
  readstat_io_t& io = *parser->io;
  ASSERT_EQ(io.open(reinterpret_cast<const char*>(path.u8string().c_str()), io.io_ctx), 0);
  const auto size = static_cast<readstat_off_t>(bytes.size());
  readstat_off_t at = 0;
  // A fixed seed repeats the same sequence, so a failing step number can be replayed.
  std::mt19937 random(36);
  for (int step = 0; step < 5000; ++step) {
    // Half the steps read; of the rest, kind 4 seeks from the start, 5 and 6 from the current
    // offset, and 7 from the end.
    const unsigned kind = random() % 8;
    if (kind < 4) {
      // Mostly a few bytes, as label records are read; now and then more than a buffer.
      const size_t want = kind == 3 ? 60000 + random() % 100000 : 1 + random() % 16;
      std::string got(want, '\0');
      // A read at or past the end gives 0 bytes; for example, 16 wanted at 299990 gives 10.
      const size_t expected = at < size ? std::min<size_t>(want, static_cast<size_t>(size - at)) : 0;
      ASSERT_EQ(io.read(got.data(), want, io.io_ctx), static_cast<ssize_t>(expected)) << "step " << step;
      // With nothing expected, empty strings are compared, since substr from an offset past the
      // end would throw.
      ASSERT_EQ(got.substr(0, expected), bytes.substr(expected ? static_cast<size_t>(at) : 0, expected))
          << "step " << step;
      at += static_cast<readstat_off_t>(expected);
    } else if (kind == 4) {
      const readstat_off_t to = random() % (size + 100);
      ASSERT_EQ(io.seek(to, READSTAT_SEEK_SET, io.io_ctx), to) << "step " << step;
      at = to;
    } else if (kind == 5 || kind == 6) {
      const readstat_off_t by = static_cast<readstat_off_t>(random() % 140000) - 70000;
      // A seek before the start gives -1 and leaves the offset where it was.
      ASSERT_EQ(io.seek(by, READSTAT_SEEK_CUR, io.io_ctx), at + by < 0 ? -1 : at + by) << "step " << step;
      if (at + by >= 0) at += by;
    } else {
      const readstat_off_t by = -static_cast<readstat_off_t>(random() % 1000);
      ASSERT_EQ(io.seek(by, READSTAT_SEEK_END, io.io_ctx), size + by) << "step " << step;
      at = size + by;
    }
  }
  EXPECT_EQ(io.close(io.io_ctx), 0);
  readstat_parser_free(parser);
  fs::remove(path);
}

// Any bytes as an SPSS or Stata file to score: the first byte picks the
// options, the rest is the file, kept where ReadStat reads it, by path.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "batch/exit_status.h"
#include "batch/input_kind.h"
#include "batch/stat/score_stat_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);
  const TInputKind kind = KindOf(file.substr(0, SignatureSize));
  if (kind == TInputKind::Csv) return 0;
  static const std::string path = [] {
    std::string pattern = "/tmp/sf36-stat-fuzz-XXXXXX";
    close(mkstemp(pattern.data()));
    return pattern;
  }();
  std::FILE* out = std::fopen(path.c_str(), "wb");
  std::fwrite(file.data(), 1, file.size(), out);
  std::fclose(out);
  static std::FILE* const discard = std::fopen("/dev/null", "w");
  TStatOptions options;
  options.Score.Decimals = data[0] % 11;
  options.Score.NormBased = (data[0] & 0x80) != 0;
  if (data[0] & 0x40) options.Encoding = "CP1251";
  options.Score.Sf12 = (data[0] & 0x20) != 0;
  if (data[0] & 0x10) {
    options.Score.Method = TMethod::Rand36;
    options.Score.NormBased = options.Score.Sf12 = false;
  }
  TOutputStream scored(discard);
  const int status = ScoreStatFile(path, kind, file.substr(0, SignatureSize), "fuzz", scored, discard, options);
  if (status < Clean || status > Unreadable) std::abort();
  return 0;
}

// Any bytes as a file to score: the first two bytes pick the options, the
// rest is the input, whose head may make it UTF-16, Windows-1251, a "sep="
// file or one with its header further down. The same bytes also go to the
// scorer as a record of codes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "batch/csv/score_csv.h"
#include "batch/exit_status.h"
#include "scoring/items.h"
#include "scoring/norm_based.h"
#include "scoring/record_scores.h"
#include "scoring/rounding.h"

namespace {

// Codes in range, 0 (missing) included, from the input's bytes.
void ScoreAsRecord(const std::uint8_t* data, std::size_t size, int decimals) {
  TResponses record{};
  for (int item = 1; item <= ItemCount && static_cast<std::size_t>(item) <= size; ++item)
    ItemCode(record, item) = static_cast<Code>(data[item - 1] % (LastCode(item) + 1));
  const TScaleScores scales = ScoreRecord(record);
  const TZScores z = ZScores(scales);
  for (int scale = 0; scale < ScaleCount; ++scale) {
    if (!scales[scale]) continue;
    const std::int64_t scaled = ScaledRounded(*scales[scale], decimals);
    // Every scale lies between 0 and 100.
    if (scaled < 0 || scaled > 100 * PowerOfTen(decimals)) std::abort();
    ScaledRounded(NormTScore(*z[scale]), decimals);
  }
  if (const auto pcs = PhysicalSummary(z)) ScaledRounded(*pcs, decimals);
  if (const auto mcs = MentalSummary(z)) ScaledRounded(*mcs, decimals);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  static std::FILE* const discard = std::fopen("/dev/null", "w");
  TScoreOptions options;
  options.Decimals = data[0] % 11;
  options.NormBased = (data[0] & 0x80) != 0;
  constexpr char marks[] = {0, ',', '.', 0};
  options.DecimalMark = marks[data[1] & 3];
  options.HeaderLine = (data[1] >> 2) & 7;
  options.AllProblems = (data[1] & 0x20) != 0;
  options.Sf12 = (data[1] & 0x40) != 0;
  // The command line takes RAND's scoring alone.
  if (data[1] & 0x80) {
    options.Method = TMethod::Rand36;
    options.NormBased = options.Sf12 = false;
  }
  ScoreAsRecord(data + 2, size - 2, options.Decimals);

  std::FILE* in = fmemopen(const_cast<std::uint8_t*>(data + 2), size - 2, "rb");
  TOutputStream out(discard);
  const int status = ScoreCsv(in, "fuzz", out, discard, options);
  std::fclose(in);
  if (status < Clean || status > Unreadable) std::abort();
  return 0;
}

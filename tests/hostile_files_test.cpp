// sf36-score on crafted files of hostile shapes, written by
// tests/hostile_files.py (the "readstat" shape: tests/readstat_hostile_files.py's,
// with the items beside the fault) and given on standard input: each is
// refused with status 2 and what is damaged named, or scored right, and no
// copy of the input is left behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/score_run.h"

namespace fs = std::filesystem;

namespace {

const std::string ExampleLine = "2,5,2,3,3,3,3,3,3,3,3,3,2,2,2,2,1,2,2,2,4,1,3,5,6,2,3,5,4,3,4,3,4,2,4,2";

struct THostile {
  const char* Name;
  const char* Shape;
  std::string Size;
  std::string Arguments;  // "OUT" stands for the output file's path
  int Status;
  std::string Err;
  std::string OutHolds;             // of standard output, where it is not empty
  std::uintmax_t MostOutputBytes;   // of the output file; 0 where none may be left
};

void PrintTo(const THostile& hostile, std::ostream* os) { *os << hostile.Name; }

class HostileFile : public testing::TestWithParam<THostile> {};

TEST_P(HostileFile, IsRefusedOrScoredAndLeavesNothingBehind) {
  const THostile& hostile = GetParam();
  const fs::path input = Folder / (std::string("hostile-") + hostile.Name);
  const fs::path output = Folder / (std::string("hostile-out-") + hostile.Name);
  fs::remove(output);
  const std::string make = "/usr/bin/python3 " SF36_SOURCE_DIR "/tests/hostile_files.py " + std::string(hostile.Shape) +
                           " " + hostile.Size + " " + input.string();
  ASSERT_EQ(std::system(make.c_str()), 0) << make;
  std::string arguments = hostile.Arguments;
  if (const std::size_t at = arguments.find("OUT"); at != std::string::npos) arguments.replace(at, 3, output.string());
  const fs::path temporary = Folder / (std::string("hostile-tmp-") + hostile.Name);
  const TResult result = Score(ReadFile(input), arguments, TemporaryFolderSetting(temporary));
  fs::remove(input);
  EXPECT_EQ(result.Status, hostile.Status);
  EXPECT_EQ(result.Err, hostile.Err);
  if (!hostile.OutHolds.empty()) {
    EXPECT_NE(result.Out.find(hostile.OutHolds), std::string::npos) << result.Out.substr(0, 2000);
  }
  if (hostile.MostOutputBytes == 0) {
    EXPECT_FALSE(fs::exists(output));
  } else {
    ASSERT_TRUE(fs::exists(output));
    EXPECT_LE(fs::file_size(output), hostile.MostOutputBytes);
  }
  EXPECT_EQ(LeftInTemporaryFolder(temporary), std::vector<std::string>{});
  fs::remove(output);
}

const std::string Scores = ",95,100,61,77,60,62.5,66.67,80,52.81,45.64,0,\n";
const std::string FixedScores = ",95.00,100.00,61.00,77.00,60.00,62.50,66.67,80.00,52.81,45.64,0,\n";
const std::string Damaged = "stdin: cannot be read: Invalid file, or file has unsupported features (";

INSTANTIATE_TEST_SUITE_P(
    Shapes, HostileFile,
    testing::Values(
        // Past what unsigned long holds on 64 bits, and on 32.
        THostile{"StataFormatPast64Bits", "stata-format", "99999999999999999999", "-o OUT", 2,
                 "stdin: cannot be read: variable id has the format A99999999999999999999, wider than a Stata "
                 "string's 2045 bytes\n", "", 0},
        THostile{"StataFormatPast32Bits", "stata-format", "4294967296", "-o OUT", 2,
                 "stdin: cannot be read: variable id has the format A4294967296, wider than a Stata string's "
                 "2045 bytes\n", "", 0},
        THostile{"StataFormatPastAStataString", "stata-format", "2046", "-o OUT", 2,
                 "stdin: cannot be read: variable id has the format A2046, wider than a Stata string's 2045 bytes\n",
                 "", 0},
        // 100,000 sets of one label each, all on q1, 3.6 MB.
        THostile{"HundredThousandValueLabelSets", "sav-labels", "100000", "-o OUT", 0, "", "", 4 << 20},
        // Read to its end, case by case, as the README says.
        THostile{"UncompressedSavOfUnknownCaseCount", "sav-unknown", "3", "--format csv", 0, "",
                 "\n3," + ExampleLine + Scores, 0},
        // One 1 MiB strL in every one of 200 cases, held and written once.
        THostile{"StrlSharedByEveryCell", "dta-strl", "200x1048576", "-o OUT", 0, "", "", 2 << 20},
        // Its line reported as a short one is, the line after it scored.
        THostile{"CsvLineOverSixteenMiB", "csv-line", std::to_string((16 << 20) + 1), "", 1,
                 "stdin:3: a line longer than 16 MiB: not scored\n",
                 std::string(48, ',') + "a line longer than 16 MiB: not scored\n3," + ExampleLine + FixedScores, 0},
        THostile{"TenMillionDigitCell", "csv-cell", "10000000", "", 1,
                 "stdin:2: q1: '" + std::string(40, '7') + "\u2026' (10000000 bytes) is not one of 1-5\n",
                 "q1: '" + std::string(40, '7') + "\u2026' (10000000 bytes) is not one of 1-5\n", 0},
        // The faults the ReadStat patches close, met while scoring.
        THostile{"SavVeryLongStringOfNulSegments", "readstat", "sav-very-long-string-nul-segment.sav", "--format csv", 0,
                 "", "\n2,EVILBYTE," + ExampleLine + Scores, 0},
        THostile{"SavLongNameWithoutValue", "readstat", "sav-long-names-key-without-value.sav", "-o OUT", 2,
                 Damaged + "the long variable names record ends inside an entry at byte 4222 of 4222)\n", "", 0},
        THostile{"SavOfUnknownCaseCountWithString", "readstat", "sav-unknown-case-count.sav", "--format csv", 0, "",
                 "\n3,case3," + ExampleLine + Scores, 0},
        THostile{"SavVeryLongStringWithoutSegments", "readstat", "sav-very-long-string-without-segments.sav",
                 "-o OUT", 2, Damaged + "very long string S of 4000000 bytes lacks its segments in the dictionary)\n",
                 "", 0},
        THostile{"ZsavBlockRepeated", "readstat", "zsav-repeated-block.zsav", "-o OUT", 2,
                 Damaged + "the .zsav block index repeats or overlaps blocks: block 2 at offset 1480, not 1908)\n", "",
                 0},
        THostile{"ZsavBlockPastDeflatesReach", "readstat", "zsav-block-size-past-ratio.zsav", "-o OUT", 2,
                 Damaged + "the .zsav block index gives block 1 an uncompressed size of 15728640 bytes, impossible "
                           "from 53 compressed)\n",
                 "", 0},
        THostile{"DtaStrlWithoutNul", "readstat", "dta-strl-missing-nul.dta", "-o OUT", 2,
                 Damaged + "strL (v=2, o=1) of variable note has no closing NUL)\n", "", 0},
        THostile{"DtaStrlPastTheEnd", "readstat", "dta-strl-length-past-end.dta", "-o OUT", 2,
                 Damaged + "strL (v=2, o=1) of variable note runs past the end of the file)\n", "", 0},
        THostile{"DtaVariableCountPastTheEnd", "readstat", "dta-variable-count-past-end.dta", "-o OUT", 2,
                 Damaged + "the .dta header claims 60000 variables, more than the file holds)\n", "", 0},
        THostile{"DtaValueLabelNameOf129Bytes", "readstat", "dta-value-label-name-129-bytes.dta", "-o OUT", 2,
                 Damaged + "the value label name of variable q1 has no closing NUL)\n", "", 0}),
    [](const testing::TestParamInfo<THostile>& info) { return std::string(info.param.Name); });

// sf36-score on a .sav of 36 value-label sets of 50,000 labels, one on each
// item (28.8 MB), its output carrying the labels, under an address space
// (`ulimit -v`) of `Share` of twice the input plus 64 MiB: the whole of it
// holds the run, reading and writing; less ends it with status 2 and "not
// enough memory for ...", never a fault. ReadStat's writer once copied
// each label, some 80 bytes, and wrote through a null pointer when it ran out.
enum class TEnd { Scored, Refused, Either };

struct TAddressSpace {
  const char* Name;
  double Share;
  TEnd End;
};

void PrintTo(const TAddressSpace& space, std::ostream* os) { *os << space.Name; }

class HostileMemory : public testing::TestWithParam<TAddressSpace> {};

TEST_P(HostileMemory, ValueLabelSetsOnEveryItemWithinTwiceTheInput) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit here";
#endif
  if (WindowsProgram()) GTEST_SKIP() << "Wine maps more address space than any limit here";
  const TAddressSpace& space = GetParam();
  const fs::path input = Folder / (std::string("memory-") + space.Name + ".sav");
  const fs::path output = Folder / (std::string("memory-out-") + space.Name + ".sav");
  fs::remove(output);
  const std::string make = "/usr/bin/python3 " SF36_SOURCE_DIR "/tests/hostile_files.py sav-item-sets 50000 " +
                           input.string();
  ASSERT_EQ(std::system(make.c_str()), 0) << make;
  const std::uintmax_t size = fs::file_size(input);
  const auto kib = static_cast<std::uintmax_t>(space.Share * static_cast<double>(2 * size + (64 << 20)) / 1024);
  const TResult result =
      Score("", "-o " + output.string() + " " + input.string(), "ulimit -v " + std::to_string(kib) + ";");
  fs::remove(input);
  if (space.End == TEnd::Scored || (space.End == TEnd::Either && result.Status == 0)) {
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Err, "");
    // Every label written: as many bytes as the input gave them, and the scores.
    ASSERT_TRUE(fs::exists(output));
    EXPECT_GT(fs::file_size(output), size);
  } else {
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.Err.rfind(input.string() + ": not enough memory for ", 0), 0u) << result.Err;
    EXPECT_FALSE(fs::exists(output));
  }
  fs::remove(output);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, HostileMemory,
    testing::Values(TAddressSpace{"Whole", 1.0, TEnd::Scored}, TAddressSpace{"ThreeQuarters", 0.75, TEnd::Either},
                    TAddressSpace{"Half", 0.5, TEnd::Either}, TAddressSpace{"Third", 1.0 / 3, TEnd::Either},
                    TAddressSpace{"Quarter", 0.25, TEnd::Refused}),
    [](const testing::TestParamInfo<TAddressSpace>& info) { return std::string(info.param.Name); });

}  // namespace

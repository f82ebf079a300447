// ReadStat as sf36-score links it, patched, on files crafted after its
// public fault reports (tests/readstat_hostile_files.py): each damaged one
// is refused as a parse error, reading nothing out of its bounds, and the
// .sav of unknown case count is read to its end. The sanitizer pass runs
// it instrumented, and memcheck runs it under Valgrind.
#include <gtest/gtest.h>
#include <readstat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct TRead {
  long Rows = 0;
  std::size_t Bytes = 0;  // of every string value, read to its end
};

int OnVariable(int, readstat_variable_t*, const char*, void*) { return READSTAT_HANDLER_OK; }

int OnValue(int row, readstat_variable_t*, readstat_value_t value, void* context) {
  auto& read = *static_cast<TRead*>(context);
  read.Rows = std::max<long>(read.Rows, row + 1);
  if (readstat_value_type(value) == READSTAT_TYPE_STRING && !readstat_value_is_system_missing(value))
    if (const char* text = readstat_string_value(value)) read.Bytes += std::string(text).size();
  return READSTAT_HANDLER_OK;
}

int OnValueLabel(const char* name, readstat_value_t, const char* label, void* context) {
  static_cast<TRead*>(context)->Bytes += std::string(name).size() + std::string(label).size();
  return READSTAT_HANDLER_OK;
}

struct THostileRead {
  const char* File;
  readstat_error_t Error;
  long Rows;               // where it is read
  std::size_t Bytes = 0;   // its string values' and value labels' (names and texts), where it is read
};

void PrintTo(const THostileRead& hostile, std::ostream* os) { *os << hostile.File; }

class ReadStatHostile : public testing::TestWithParam<THostileRead> {};

fs::path Crafted() {
  static const fs::path folder = [] {
    const fs::path made = fs::temp_directory_path() / ("sf36-readstat-hostile-" + std::to_string(getpid()));
    const std::string command = "/usr/bin/python3 " SF36_SOURCE_DIR "/tests/readstat_hostile_files.py " +
                                made.string() + " >/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return made;
  }();
  return folder;
}

TEST_P(ReadStatHostile, IsRefusedOrReadWithinItsBounds) {
  const THostileRead& hostile = GetParam();
  const fs::path file = Crafted() / hostile.File;
  ASSERT_TRUE(fs::exists(file));
  readstat_parser_t* parser = readstat_parser_init();
  readstat_set_variable_handler(parser, OnVariable);
  readstat_set_value_handler(parser, OnValue);
  readstat_set_value_label_handler(parser, OnValueLabel);
  TRead read;
  const std::string extension = file.extension().string();
  const readstat_error_t error = extension == ".dta" ? readstat_parse_dta(parser, file.c_str(), &read)
                                                     : readstat_parse_sav(parser, file.c_str(), &read);
  readstat_parser_free(parser);
  EXPECT_EQ(error, hostile.Error) << readstat_error_message(error);
  if (hostile.Error == READSTAT_OK) {
    EXPECT_EQ(read.Rows, hostile.Rows);
    EXPECT_EQ(read.Bytes, hostile.Bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Crafted, ReadStatHostile,
    testing::Values(
        // ReadStat #285, #311: read, and nothing written before the string's buffer.
        THostileRead{"sav-very-long-string-nul-segment.sav", READSTAT_OK, 2, 2 * 8},
        THostileRead{"sav-long-names-key-without-value.sav", READSTAT_ERROR_PARSE, 0},  // ReadStat #389
        THostileRead{"sav-very-long-string-without-segments.sav", READSTAT_ERROR_PARSE, 0},
        THostileRead{"sav-unknown-case-count.sav", READSTAT_OK, 3, 3 * 5},
        THostileRead{"zsav-repeated-block.zsav", READSTAT_ERROR_PARSE, 0},
        THostileRead{"zsav-block-size-past-ratio.zsav", READSTAT_ERROR_PARSE, 0},
        THostileRead{"dta-strl-missing-nul.dta", READSTAT_ERROR_PARSE, 0},
        THostileRead{"dta-strl-length-past-end.dta", READSTAT_ERROR_PARSE, 0},
        THostileRead{"dta-variable-count-past-end.dta", READSTAT_ERROR_PARSE, 0},
        // A name filling its 129 bytes, with no NUL to end it.
        THostileRead{"dta-value-label-name-129-bytes.dta", READSTAT_ERROR_PARSE, 0}),
    [](const testing::TestParamInfo<THostileRead>& info) {
      std::string name;
      for (char c : std::string(info.param.File)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

}  // namespace

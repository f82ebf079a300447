#pragma once
// An interview's record in a study file: one row per interview, the header
// once. A new file is written as Excel and Calc in a Russian locale read it
// (semicolons, decimal comma, UTF-8 with a byte-order mark, CRLF); an
// existing one keeps its own way of writing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "csv/dialect.h"
#include "scoring/responses.h"
#include "text/utf16.h"

struct TInterviewRecord {
  std::string Code;      // UTF-8
  std::string Started;   // when the code was confirmed: local time, ISO 8601
  std::string Finished;  // when the last answer was confirmed
  TResponses Answers{};
};

// A file in UTF-16 is read and written in it; any other in UTF-8, or in
// Windows-1251 where its rows are not UTF-8.
struct TRecordDialect {
  TDialect Text{true, ';', "\r\n", ','};
  TUtf16 Utf16 = TUtf16::No;
  bool Windows1251 = false;
};

// code, started, finished, Q1 to Q36, the columns sf36-score adds, complete.
std::vector<std::string> RecordColumnNames();

// What to append to a study file, from its first bytes (`head`, the whole
// header line at least) and its last two (`tail`): for an empty file the
// header and the row, else the row in the file's own dialect, after a line
// break where the file lacks one at its end. Nothing, with `problem` set,
// where the file is not a study file of this program.
std::optional<std::string> RecordBytes(std::string_view head, std::string_view tail, const TInterviewRecord& record,
                                       std::string& problem);

// How much of a file's start `head` needs to hold.
inline constexpr std::size_t RecordHeadSize = 1 << 16;

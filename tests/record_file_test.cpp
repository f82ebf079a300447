// A study file as the window appends to it: in the file's own dialect, never
// to a file of another kind, a lock held elsewhere waited for a bounded time,
// failures told and no torn row left; and sf36-score scoring such a file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>

#include "record/interview_record.h"
#include "record/record_file.h"
#include "scoring/items.h"
#include "tests/example_answers.h"
#include "tests/score_run.h"

namespace fs = std::filesystem;

namespace {

// The record has fixed start and finish times and the ExampleAnswers codes, so every expected row
// below is a constant.
TInterviewRecord Example(const std::string& code) {
  TInterviewRecord record{code, "2026-12-17T10:00:00+03:00", "2026-12-17T10:09:30+03:00", {}};
  for (int item = 1; item <= ItemCount; ++item)
    ItemCode(record.Answers, item) = static_cast<Code>(ExampleAnswers[static_cast<std::size_t>(item - 1)]);
  return record;
}

// The column names joined by `delimiter`, with none before the first name or after the last.
std::string Header(char delimiter) {
  std::string header;
  for (const std::string& name : RecordColumnNames()) {
    if (!header.empty()) header += delimiter;
    header += name;
  }
  return header;
}

// Each code is written as a single ASCII digit preceded by the delimiter, so the text follows the
// finish-time cell directly.
std::string Answers(char delimiter) {
  std::string answers;
  for (int code : ExampleAnswers) {
    answers += delimiter;
    answers += static_cast<char>('0' + code);
  }
  return answers;
}

// Puts a zero byte after every byte, which is UTF-16LE only for ASCII input.
std::string Utf16Le(const std::string& ascii) {
  std::string wide;
  for (char c : ascii) {
    wide += c;
    wide += '\0';
  }
  return wide;
}

// Removes anything left by an earlier run, so every test starts without the file.
fs::path Fresh(const std::string& name) {
  const fs::path file = Folder / name;
  fs::remove(file);
  return file;
}

}  // namespace

TEST(RecordFile, ANewFileIsWrittenAsARussianSpreadsheetReadsIt) {
  const fs::path file = Fresh("new.csv");
  ASSERT_EQ(AppendRecord(file.string(), Example("Иванов-1")).Failure, TRecordFailure::None);
  const std::string row = "Иванов-1;2026-12-17T10:00:00+03:00;2026-12-17T10:09:30+03:00" + Answers(';') +
                          ";95,00;100,00;61,00;77,00;60,00;62,50;66,67;80,00;52,81;45,64;0;;1\r\n";
  // A new file gets a UTF-8 byte-order mark, semicolons, decimal commas and CRLF line ends.
  EXPECT_EQ(ReadFile(file), "\xEF\xBB\xBF" + Header(';') + "\r\n" + row);
  struct stat status {};
  ASSERT_EQ(stat(file.c_str(), &status), 0);
  // No mode bit outside 0660 may be set: no execute bits and nothing for others.
  EXPECT_EQ(status.st_mode & 0777 & ~0660u, 0u) << "readable and writable by owner and group alone";
}

TEST(RecordFile, AnExistingFileIsAppendedToInItsOwnDialect) {
  struct TCase {
    const char* Name;
    std::string Before;  // the file as it was
    std::string Row;     // what the example must add
  };
  const std::string comma = ",95.00,100.00,61.00,77.00,60.00,62.50,66.67,80.00,52.81,45.64,0,,1";
  const std::string tab = "\t95,00\t100,00\t61,00\t77,00\t60,00\t62,50\t66,67\t80,00\t52,81\t45,64\t0\t\t1";
  // With no row to go by, a decimal point, as sf36-score writes where no decimal comma is seen.
  const std::string tabPoint = "\t95.00\t100.00\t61.00\t77.00\t60.00\t62.50\t66.67\t80.00\t52.81\t45.64\t0\t\t1";
  const std::string times = "2026-12-17T10:00:00+03:00", end = "2026-12-17T10:09:30+03:00";
  // The byte 0xCF is П in Windows-1251, the encoding of the file it is appended to.
  const std::string cp1251Code = "\xCF-2";  // П-2
  // Header(',').substr(21) drops the first 21 characters, which the capitalised three names
  // replace. A last line without its break gets "\n" before the new row. In UTF-16, П is the
  // little-endian pair 0x1F 0x04.
  const TCase cases[] = {
      {"comma, LF, no byte-order mark", Header(',') + "\n",
       "\xD0\x9F-2," + times + "," + end + Answers(',') + comma + "\n"},
      {"the header in capitals, a last line without its break", "CODE,Started,FINISHED" + Header(',').substr(21) + "\n" +
                                                                     "X-1,,,1",
       "\n\xD0\x9F-2," + times + "," + end + Answers(',') + comma + "\n"},
      {"tab and a decimal comma, Windows-1251, CRLF",
       Header('\t') + "\r\n" + "\xC0-1\t" + times + "\t" + end + Answers('\t') + tab + "\r\n",
       cp1251Code + "\t" + times + "\t" + end + Answers('\t') + tab + "\r\n"},
      {"UTF-16 with its byte-order mark, tab, CRLF", "\xFF\xFE" + Utf16Le(Header('\t') + "\r\n"),
       Utf16Le("") + "\x1F\x04" + Utf16Le("-2\t" + times + "\t" + end + Answers('\t') + tabPoint + "\r\n")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const fs::path file = Fresh("dialect.csv");
    WriteFile(file, c.Before);
    ASSERT_EQ(AppendRecord(file.string(), Example("П-2")).Failure, TRecordFailure::None);
    EXPECT_EQ(ReadFile(file), c.Before + c.Row);
  }
}

TEST(RecordFile, AFileOfAnotherKindIsNeverAppendedTo) {
  // Four contents are tried: another header, the header cut at 100 characters, no header at all,
  // and a PNG signature, whose length argument of 10 keeps its NUL bytes.
  for (const std::string& before : {std::string("id,Q1,Q2\n1,2,3\n"), Header(';').substr(0, 100) + "\r\n",
                                   std::string("no header at all"), std::string("\x89PNG\r\n\x1A\n\0\0", 10)}) {
    const fs::path file = Fresh("other.csv");
    WriteFile(file, before);
    const TRecordOutcome outcome = AppendRecord(file.string(), Example("A-1"));
    EXPECT_EQ(outcome.Failure, TRecordFailure::Foreign) << before;
    EXPECT_FALSE(outcome.Detail.empty());
    // A refused file must stay byte for byte as it was.
    EXPECT_EQ(ReadFile(file), before);
  }
}

TEST(RecordFile, WhatCannotBeOpenedIsToldWithItsReason) {
  const fs::path missing = Folder / "no-such-folder" / "study.csv";
  TRecordOutcome outcome = AppendRecord(missing.string(), Example("A-1"));
  EXPECT_EQ(outcome.Failure, TRecordFailure::Open);
  // The detail is the system's text for the error.
  EXPECT_EQ(outcome.Detail, "No such file or directory");

  // A read-only file, tried by a user other than root, who may write to it all the same.
  const fs::path shared = fs::temp_directory_path() / ("sf36-read-only-" + std::to_string(getpid()));
  fs::create_directories(shared);
  fs::permissions(shared, fs::perms::all & ~fs::perms::group_write & ~fs::perms::others_write);
  const fs::path readOnly = shared / "study.csv";
  WriteFile(readOnly, Header(';') + "\r\n");
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  int told[2];
  ASSERT_EQ(pipe(told), 0);
  const pid_t child = fork();
  if (child == 0) {
    // Root would be allowed to write to the file, so a root child drops to user and group 65534
    // first, and exits with status 1 if it cannot.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(1);
    const TRecordOutcome failed = AppendRecord(readOnly.string(), Example("A-1"));
    const std::string said = std::to_string(static_cast<int>(failed.Failure)) + ":" + failed.Detail;
    // The child writes its failure number and detail into the pipe for the parent to compare.
    _exit(write(told[1], said.data(), said.size()) == static_cast<ssize_t>(said.size()) ? 0 : 1);
  }
  close(told[1]);
  std::string said(200, '\0');
  // Reads up to 200 bytes, and a failed read counts as empty.
  said.resize(static_cast<std::size_t>(std::max<ssize_t>(read(told[0], said.data(), said.size()), 0)));
  close(told[0]);
  waitpid(child, nullptr, 0);
  EXPECT_EQ(said, std::to_string(static_cast<int>(TRecordFailure::Open)) + ":Permission denied");
  EXPECT_EQ(ReadFile(readOnly), Header(';') + "\r\n");
  fs::remove_all(shared);
}

// Another process holds the file's lock: for less than the wait, the row
// goes in once it lets go; for longer, none goes in and the lock is told.
TEST(RecordFile, ALockHeldElsewhereIsWaitedForAtMostFiveSeconds) {
  // The lock is held first for 1000 ms, within the wait, and then for 3000 ms beyond
  // RecordLockWaitMs.
  for (const int heldMs : {1000, RecordLockWaitMs + 3000}) {
    SCOPED_TRACE(heldMs);
    const fs::path file = Fresh("locked.csv");
    WriteFile(file, Header(';') + "\r\n");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
      // A zeroed flock with l_start and l_len of 0 and F_WRLCK write-locks the whole file.
      const int held = open(file.c_str(), O_RDWR);
      struct flock lock {};
      lock.l_type = F_WRLCK;
      lock.l_whence = SEEK_SET;
      if (held < 0 || fcntl(held, F_SETLK, &lock) != 0) _exit(1);
      if (write(ready[1], "x", 1) != 1) _exit(1);
      usleep(static_cast<useconds_t>(heldMs) * 1000);
      _exit(0);
    }
    char byte = 0;
    // The parent waits for the holder's byte, so AppendRecord runs only while the lock is held.
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the holder did not take the lock";
    const TRecordOutcome outcome = AppendRecord(file.string(), Example("L-1"));
    int status = 0;
    waitpid(holder, &status, 0);
    close(ready[0]);
    close(ready[1]);
    const bool waitedOut = heldMs > RecordLockWaitMs;
    EXPECT_EQ(outcome.Failure, waitedOut ? TRecordFailure::Locked : TRecordFailure::None);
    // Finding "L-1;" shows the row was written, which must happen only when the wait did not run
    // out.
    EXPECT_EQ(ReadFile(file).find("L-1;") != std::string::npos, !waitedOut);
  }
}

// A disk that takes only part of the row (here a file-size limit, as a full
// disk would): the error told, and the file as it was.
TEST(RecordFile, ARowTheDiskCannotTakeLeavesTheFileAsItWas) {
  const fs::path file = Fresh("full.csv");
  const std::string before = Header(';') + "\r\n" + std::string(3000, 'x') + "\r\n";
  WriteFile(file, before);
  const pid_t child = fork();
  if (child == 0) {
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the child.
    signal(SIGXFSZ, SIG_IGN);
    // The limit leaves room for only 40 more bytes, fewer than a row needs, so the write is cut
    // partway.
    const rlimit limit{static_cast<rlim_t>(before.size() + 40), static_cast<rlim_t>(before.size() + 40)};
    setrlimit(RLIMIT_FSIZE, &limit);
    const TRecordOutcome outcome = AppendRecord(file.string(), Example("F-1"));
    // The child exits 0 only for a Write failure whose detail reads "File too large".
    _exit(outcome.Failure == TRecordFailure::Write && outcome.Detail.find("File too large") != std::string::npos ? 0
                                                                                                                 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write's failure was not told";
  // Even after the partial write, the file must end up exactly as it was.
  EXPECT_EQ(ReadFile(file), before);
}

// sf36-score takes a record, or a file it scored, and gives it back the
// same; a row cut short is reported, not scored.
TEST(RecordFile, Sf36ScoreGivesARecordBackTheSameAndReportsARowCutShort) {
  const fs::path file = Fresh("scored.csv");
  ASSERT_EQ(AppendRecord(file.string(), Example("A-1")).Failure, TRecordFailure::None);
  ASSERT_EQ(AppendRecord(file.string(), Example("A-2")).Failure, TRecordFailure::None);
  const std::string record = ReadFile(file);
  // Scoring a file of recorded rows must give it back unchanged with status 0.
  const TResult again = Score(record);
  EXPECT_EQ(again.Status, 0) << again;
  EXPECT_EQ(again.Out, record);

  // A scored sample file must score to itself again, with the same status.
  const TResult scored = Score(ReadFile(fs::path(SF36_SOURCE_DIR) / "batch" / "sample.csv"));
  const TResult twice = Score(scored.Out);
  EXPECT_EQ(twice.Out, scored.Out);
  EXPECT_EQ(twice.Status, scored.Status);

  // Cut by a power failure: inside its last cells, or just before the last.
  const std::string whole = record.substr(0, record.size() - 2);
  // Cutting 3 bytes removes the CRLF and the last character of the last cell; cutting 40 cuts
  // deeper into the last row.
  for (const std::string& cut : {record.substr(0, record.size() - 3), record.substr(0, record.size() - 40)}) {
    const TResult result = Score(cut);
    EXPECT_EQ(result.Status, 1) << result;
    EXPECT_NE(result.Err.find(":3: "), std::string::npos) << result.Err;
    // The search starts three bytes before the end to skip the output's final CRLF.
    const std::string lastLine = result.Out.substr(result.Out.rfind("\r\n", result.Out.size() - 3) + 2);
    EXPECT_NE(lastLine.find("not scored"), std::string::npos) << lastLine;
    EXPECT_EQ(std::count(lastLine.begin(), lastLine.end(), ';'), std::count(whole.begin(), whole.begin() + whole.find("\r\n"), ';'))
        << "the row keeps the header's columns";
  }
}

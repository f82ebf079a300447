// sf36-score where the filesystem makes no file without a name (O_TMPFILE
// refused, as without_tmpfile has it): -o's file and the report are written
// through named temporary files, removed when a signal ends the run, and
// the copy of standard input loses its name at once. Either way the files
// placed get the mode a new file gets.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "tests/held_run.h"
#include "tests/score_run.h"

namespace fs = std::filesystem;

TEST(Sf36ScoreNamedTemporaries, ScoresAndReportAsWithUnnamedOnes) {
  const std::string input = Answers(3) + "4,7" + std::string(35, ',') + "\n";
  std::string placed[2][2];
  for (const bool named : {false, true}) {
    SCOPED_TRACE(named ? "named" : "unnamed");
    const fs::path folder = Folder / (named ? "named-files" : "unnamed-files");
    fs::create_directories(folder);
    WriteFile(folder / "scores.csv", "as it was\n");
    const TResult result = Score(input, "-o " + (folder / "scores.csv").string() + " --report " +
                                            (folder / "report.html").string() + " --language en",
                                 named ? SF36_WITHOUT_TMPFILE : "");
    EXPECT_EQ(result, (TResult{1, "", "stdin:5: Q1: '7' is not one of 1-5\nstdin:5: no item answered\n"}));
    EXPECT_EQ(NamesIn(folder), (std::set<std::string>{"report.html", "scores.csv"}));
    placed[named][0] = ReadFile(folder / "scores.csv");
    placed[named][1] = ReadFile(folder / "report.html");
  }
  EXPECT_EQ(placed[1][0], placed[0][0]);
  EXPECT_EQ(placed[1][1], placed[0][1]);
  EXPECT_NE(placed[1][0].find("\n4,7,"), std::string::npos) << placed[1][0];
}

TEST(Sf36ScoreNamedTemporaries, ASignalRemovesThemAndNoCopyOfStandardInputIsLeft) {
  // The first bytes of a Stata file, then nothing more: the run keeps them,
  // -o's file and the report's named beside their paths.
  const fs::path head = Folder / "named-head.dta";
  WriteFile(head, "<stata_dta><header><release>118</release><byteorder>LSF</byteorder><K>" + std::string(180, '0'));
  for (const std::string signal : {"TERM", "KILL"}) {
    SCOPED_TRACE(signal);
    const fs::path temporary = Folder / ("named-temporary-" + signal), output = Folder / ("named-output-" + signal);
    fs::create_directories(temporary);
    fs::create_directories(output);
    WriteFile(output / "scores.dta", "as it was\n");
    WriteFile(output / "report.html", "as it was\n");
    const std::string ready = HoldsOpen(temporary) + " && " + HoldsOpen(output, 2) + " && [ \"$(ls -A " +
                              output.string() + " | grep -c ^.sf36-score-)\" = 2 ]";
    EXPECT_EQ(SignalledRun("TMPDIR=" + temporary.string() + " " SF36_WITHOUT_TMPFILE " " SF36_SCORE " -o " +
                               (output / "scores.dta").string() + " --report " + (output / "report.html").string(),
                           head, ready, signal),
              128 + (signal == "TERM" ? SIGTERM : SIGKILL));
    EXPECT_EQ(NamesIn(temporary), std::set<std::string>{});
    // A kill leaves the named ones: no handler runs to remove them.
    if (signal == "TERM") {
      EXPECT_EQ(NamesIn(output), (std::set<std::string>{"report.html", "scores.dta"}));
    }
    EXPECT_EQ(ReadFile(output / "scores.dta"), "as it was\n");
    EXPECT_EQ(ReadFile(output / "report.html"), "as it was\n");
  }
}

TEST(Sf36ScoreOutputMode, AsANewFileGetsItUnderTheUmask) {
  for (const std::string wrapper : {"", SF36_WITHOUT_TMPFILE}) {
    for (const auto& [umask, mode] : {std::pair{"027", 0640}, std::pair{"002", 0664}}) {
      SCOPED_TRACE(wrapper + " umask " + umask);
      const fs::path scores = Folder / "mode.csv", report = Folder / "mode.html";
      fs::remove(scores);
      fs::remove(report);
      EXPECT_EQ(Score(Answers(1), "-o " + scores.string() + " --report " + report.string(),
                      "umask " + std::string(umask) + "; " + wrapper)
                    .Status,
                0);
      for (const fs::path& path : {scores, report}) {
        struct stat status {};
        ASSERT_EQ(stat(path.c_str(), &status), 0) << path;
        EXPECT_EQ(status.st_mode & 07777, static_cast<mode_t>(mode)) << path;
      }
    }
  }
}

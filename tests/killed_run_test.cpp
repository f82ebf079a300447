// sf36-score killed by SIGKILL, which no handler of its own sees, while it
// writes -o's file or waits to write the report, or keeps an SPSS or Stata
// file from standard input: nothing of its own is left beside the path or
// in TMPDIR, and the path's file is as it was.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "tests/held_run.h"
#include "tests/score_run.h"

namespace fs = std::filesystem;

TEST(Sf36ScoreKilled, HalfwayThroughLeavesNothingBesideThePath) {
  // More rows than the program's buffers hold, so that scores have come
  // out of it before it waits for the rest.
  const fs::path rows = Folder / "killed-rows.csv";
  WriteFile(rows, Answers(5000));
  for (const std::string option : {"-o", "--report"}) {
    SCOPED_TRACE(option);
    const fs::path folder = Folder / ("killed" + option), out = Folder / ("killed" + option + ".out");
    fs::create_directories(folder);
    WriteFile(folder / "kept", "as it was\n");
    // -o's scores in its new file; with --report, the scores on standard
    // output and the report's file open, to be written once the input ends.
    const std::string ready =
        option == "-o" ? HoldsOpen(folder, 1, true) : HoldsOpen(folder) + " && [ -s " + out.string() + " ]";
    EXPECT_EQ(SignalledRun(SF36_SCORE " " + option + " " + (folder / "kept").string() + " >" + out.string(), rows,
                           ready, "KILL"),
              128 + SIGKILL);
    EXPECT_EQ(NamesIn(folder), std::set<std::string>{"kept"});
    EXPECT_EQ(ReadFile(folder / "kept"), "as it was\n");
  }
}

TEST(Sf36ScoreKilled, KeepingStandardInputLeavesNoCopyOfIt) {
  // The first bytes of each kind, then nothing more: the run keeps them,
  // -o's file and the report's open.
  for (const auto& [extension, head] :
       {std::pair<std::string, std::string>{"sav", "$FL2@(#) SPSS DATA FILE" + std::string(200, ' ')},
        {"dta", "<stata_dta><header><release>118</release><byteorder>LSF</byteorder><K>" + std::string(180, '0')}}) {
    SCOPED_TRACE(extension);
    const fs::path temporary = Folder / ("killed-temporary-" + extension),
                   output = Folder / ("killed-output-" + extension), headFile = Folder / ("killed-head." + extension);
    fs::create_directories(temporary);
    fs::create_directories(output);
    WriteFile(headFile, head);
    const std::string scores = "scores." + extension;
    WriteFile(output / scores, "as it was\n");
    WriteFile(output / "report.html", "as it was\n");
    EXPECT_EQ(SignalledRun("TMPDIR=" + temporary.string() + " " SF36_SCORE " -o " + (output / scores).string() +
                               " --report " + (output / "report.html").string(),
                           headFile, HoldsOpen(temporary) + " && " + HoldsOpen(output, 2), "KILL"),
              128 + SIGKILL);
    EXPECT_EQ(NamesIn(temporary), std::set<std::string>{});
    EXPECT_EQ(NamesIn(output), (std::set<std::string>{"report.html", scores}));
    EXPECT_EQ(ReadFile(output / scores), "as it was\n");
    EXPECT_EQ(ReadFile(output / "report.html"), "as it was\n");
  }
}

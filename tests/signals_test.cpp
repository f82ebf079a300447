// sf36-score and the signals and write errors a POSIX shell hands it: what
// the caller chose to ignore stays ignored, and a write that fails stops the
// run at once, its reason told.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/held_run.h"
#include "tests/score_run.h"

namespace fs = std::filesystem;

namespace {

// A bash script's exit status, its standard error in `err`.
int Bash(const std::string& script, const fs::path& err) {
  const int status = std::system(("bash -c '" + script + "' 2>" + err.string()).c_str());
  return WEXITSTATUS(status);
}

}  // namespace

TEST(Sf36ScoreSignals, AHangUpIgnoredAtStartStaysIgnored) {
  // As under nohup: the input comes through a pipe held open while the run
  // waits for it, its temporary output beside -o's file; then a hang-up.
  const fs::path folder = Folder / "nohup", pipe = Folder / "nohup-pipe";
  fs::create_directories(folder);
  WriteFile(Folder / "nohup-head.csv", Answers(1));
  const std::string script = "mkfifo " + pipe.string() + "; trap \"\" HUP; " SF36_SCORE " -o " +
                             (folder / "scores.csv").string() + " <" + pipe.string() + " & pid=$!; exec 3>" +
                             pipe.string() + "; cat " + (Folder / "nohup-head.csv").string() + " >&3; " +
                             "for _ in $(seq 200); do " + HoldsOpen(folder) +
                             " && break; sleep 0.05; done; kill -HUP $pid; echo 2,1" + std::string(35, ',') +
                             " >&3; exec 3>&-; wait $pid";
  EXPECT_EQ(Bash(script, Folder / "nohup-err"), 0) << ReadFile(Folder / "nohup-err");
  const std::string scores = ReadFile(folder / "scores.csv");
  EXPECT_NE(scores.find("\n1,2,5,"), std::string::npos) << scores;
  EXPECT_NE(scores.find("\n2,1" + std::string(35, ',')), std::string::npos) << scores;
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(Sf36ScoreSignals, AWriteThatFailsStopsTheRunAtOnce) {
  const fs::path input = Folder / "many.csv";
  WriteFile(input, Answers(200000));
  // SIGPIPE ignored: the closed pipe fails the write instead of ending the process.
  const fs::path err = Folder / "pipe-err";
  EXPECT_EQ(Bash("trap \"\" PIPE; " SF36_SCORE " " + input.string() + " | head -c 10 >/dev/null; exit ${PIPESTATUS[0]}", err),
            2);
  EXPECT_EQ(ReadFile(err), "sf36-score: cannot write: Broken pipe\n");
  // A file that may not grow past 64 KiB, as a full disk: the output is left as it was.
  const fs::path folder = Folder / "limited";
  fs::create_directories(folder);
  WriteFile(folder / "scores.csv", "as it was\n");
  EXPECT_EQ(Bash("trap \"\" XFSZ; ulimit -f 64; " SF36_SCORE " -o " + (folder / "scores.csv").string() + " " +
                     input.string(),
                 err),
            2);
  EXPECT_EQ(ReadFile(err), "sf36-score: cannot write " + (folder / "scores.csv").string() + ": File too large\n");
  EXPECT_EQ(ReadFile(folder / "scores.csv"), "as it was\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

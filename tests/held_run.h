#pragma once
// sf36-score run on standard input through a pipe held open, so that the
// run is still going, whatever the machine's speed, when a signal comes.
#include <filesystem>
#include <string>

// A CSV file of `respondents` rows of answers.
std::string Answers(int respondents);

// A bash condition on the run, $pid: that it holds `count` files of
// `folder` open, named or not, each with bytes in it where `written`.
std::string HoldsOpen(const std::filesystem::path& folder, int count = 1, bool written = false);

// `command` started, its standard input the pipe; `head` put through it,
// then `signal` (as kill(1) names it) sent once `ready` holds. The run's
// exit status, 128 + the signal's number where that ended it; -1 where
// `ready` never held.
int SignalledRun(const std::string& command, const std::filesystem::path& head, const std::string& ready,
                 const std::string& signal);

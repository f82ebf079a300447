/*
 * Builds the shell pieces that run the scorer with standard input fed from a named pipe. Answers
 * makes the CSV text, HoldsOpen a bash test over the run's open descriptors, and SignalledRun a
 * script that polls that test and then signals the run. The script keeps the pipe's write end open
 * on descriptor 3 until after the kill, so the run cannot meet end of input first.
 */
#include "tests/held_run.h"

#include <sys/wait.h>

#include <cstdlib>

#include "tests/score_run.h"

namespace fs = std::filesystem;

// The header is id and Q1 to Q36, then one row per respondent numbered from 1, each with the same
// 36 answers.
std::string Answers(int respondents) {
  std::string text = "id";
  for (int item = 1; item <= 36; ++item) text += ",Q" + std::to_string(item);
  text += '\n';
  for (int id = 1; id <= respondents; ++id)
    text += std::to_string(id) + ",2,5,2,3,3,3,3,3,3,3,3,3,2,2,2,2,1,2,2,2,4,1,3,5,6,2,3,5,4,3,4,3,4,2,4,2\n";
  return text;
}

// No single quotes: the condition goes into `bash -c '...'` too.
std::string HoldsOpen(const fs::path& folder, int count, bool written) {
  return "[ \"$(for f in /proc/$pid/fd/*; do case \"$(readlink \"$f\")\" in " + folder.string() + "/*) " +
         (written ? "[ -s \"$f\" ] && " : "") + "echo;; esac; done | wc -l)\" -ge " + std::to_string(count) + " ]";
}

int SignalledRun(const std::string& command, const fs::path& head, const std::string& ready,
                 const std::string& signal) {
  // Numbers each call, so every run gets its own pipe and script, held-1, held-2 and so on.
  static int runs = 0;
  const std::string name = "held-" + std::to_string(++runs);
  const fs::path pipe = Folder / (name + ".pipe"), script = Folder / (name + ".sh");
  // 99: `ready` never held, and the run was ended all the same.
  WriteFile(script, "mkfifo " + pipe.string() + "\n" + command + " <" + pipe.string() + " & pid=$!\nexec 3>" +
                        pipe.string() + "\ncat " + head.string() + " >&3\nheld=99\nfor _ in $(seq 200); do\n  if " +
                        ready + "; then held=0; break; fi\n  sleep 0.05\ndone\nkill -" + signal + " $pid\n" +
                        "exec 3>&-\nwait $pid 2>/dev/null\nstatus=$?\nrm " + pipe.string() +
                        "\n[ $held = 0 ] || exit 99\nexit $status\n");
  // The condition is polled up to 200 times at 0.05 s, about 10 seconds; the script's exit 99 for
  // that timeout becomes -1.
  const int status = WEXITSTATUS(std::system(("bash " + script.string()).c_str()));
  return status == 99 ? -1 : status;
}

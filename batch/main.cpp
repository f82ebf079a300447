// sf36-score: scores a CSV file of SF-36 answers.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "batch/options.h"
#include "batch/output_file.h"
#include "batch/score_csv.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "sf36-score: %s\n", message.c_str());
  return Unreadable;
}

int ScoreInto(std::FILE* in, const std::string& inputName, const TCommandLine& line) {
  if (line.Output.empty()) {
    const int status = ScoreCsv(in, inputName, stdout, stderr, line.Score);
    if (std::fflush(stdout) != 0) return Fail(std::string("cannot write: ") + std::strerror(errno));
    return status;
  }
  TOutputFile file;
  if (const std::string problem = OpenOutputFile(file, line.Output); !problem.empty()) return Fail(problem);
  const int status = ScoreCsv(in, inputName, file.Stream, stderr, line.Score);
  if (status == Unreadable) {
    DiscardOutputFile(file);
    return status;
  }
  if (!CommitOutputFile(file)) return Fail("cannot write " + line.Output + ": " + std::strerror(errno));
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const TCommandLine line = ParseCommandLine({argv + 1, argv + argc});
  if (!line.Error.empty()) return Fail(line.Error + " (see sf36-score --help)");
  if (line.Help) {
    std::fputs(Usage, stdout);
    return 0;
  }
  if (line.Version) {
    std::printf("sf36-score %s\n", SF36_VERSION);
    return 0;
  }
  // Problems can come by the hundred thousand: stderr gets a buffer too.
  static char outputBuffer[1 << 16], problemBuffer[1 << 14];
  std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
  std::setvbuf(stderr, problemBuffer, _IOFBF, sizeof problemBuffer);
  if (line.Input == "-") return ScoreInto(stdin, "stdin", line);
  std::FILE* in = std::fopen(line.Input.c_str(), "rb");
  if (!in) return Fail("cannot read " + line.Input + ": " + std::strerror(errno));
  const int status = ScoreInto(in, line.Input, line);
  std::fclose(in);
  return status;
}

// sf36-score: scores a file of SF-36 answers, CSV, SPSS or Stata.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "batch/common/command_line.h"
#include "batch/common/exit_status.h"
#include "batch/common/input.h"
#include "batch/common/output_stream.h"
#include "batch/csv/score_csv.h"
#include "batch/platform/output_file.h"
#include "batch/platform/system.h"
#include "batch/stat/score_stat_input.h"

namespace {

int Fail(const std::string& message) {
  WriteText(stderr, "sf36-score: " + message + "\n");
  return Unreadable;
}

int ScoreTo(TInput& input, const TCommandLine& line, TOutputStream& out) {
  if (input.Kind == TInputKind::Csv) return ScoreCsv(input.Stream, input.Name, out, stderr, line.Score, input.First);
  std::string problem;
  const int status = ScoreStatInput(input, line, out, problem);
  return problem.empty() ? status : Fail(problem);
}

int ScoreInto(TInput& input, const TCommandLine& line) {
  if (line.Output.empty()) {
    TOutputStream out(stdout);
    const int status = ScoreTo(input, line, out);
    if (out.Failed()) return Fail(std::string("cannot write: ") + std::strerror(out.Error()));
    if (std::fflush(stdout) != 0) return Fail(std::string("cannot write: ") + std::strerror(errno));
    return status;
  }
  TOutputFile file;
  if (const std::string problem = OpenOutputFile(file, line.Output); !problem.empty()) return Fail(problem);
  TOutputStream out(file.Stream);
  const int status = ScoreTo(input, line, out);
  if (status == Unreadable) {
    DiscardOutputFile(file);
    return out.Failed() ? Fail("cannot write " + line.Output + ": " + std::strerror(out.Error())) : status;
  }
  if (!CommitOutputFile(file)) return Fail("cannot write " + line.Output + ": " + std::strerror(errno));
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  UseBinaryStandardStreams();
  const TCommandLine line = ParseCommandLine(CommandLineArguments(argc, argv));
  if (!line.Error.empty()) return Fail(line.Error + " (see sf36-score --help)");
  if (line.Help) {
    WriteText(stdout, Usage);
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
  const bool standardInput = line.Input == "-";
  TInput input{standardInput ? stdin : OpenToRead(line.Input), standardInput ? "stdin" : line.Input,
               standardInput ? "" : line.Input, "", TInputKind::Csv};
  if (!input.Stream) return Fail("cannot read " + line.Input + ": " + std::strerror(errno));
  // The first bytes tell the kind of file, and the CSV reader goes on from them.
  input.First.resize(SignatureSize);
  input.First.resize(std::fread(input.First.data(), 1, SignatureSize, input.Stream));
  input.Kind = KindOf(input.First);
  const int status = ScoreInto(input, line);
  if (!standardInput) std::fclose(input.Stream);
  return status;
}

// sf36-score: scores a file of SF-36 answers, CSV, SPSS or Stata.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "batch/command_line.h"
#include "batch/csv/score_csv.h"
#include "batch/exit_status.h"
#include "batch/input.h"
#include "batch/output_stream.h"
#include "batch/run_report.h"
#include "batch/stat/score_stat_input.h"
#include "platform/output_file.h"
#include "platform/system.h"
#include "report/study.h"

namespace {

int Fail(const std::string& message) {
  WriteText(stderr, "sf36-score: " + message + "\n");
  return Unreadable;
}

int ScoreTo(TInput& input, const TCommandLine& line, TOutputStream& out, const TReportFeed& report) {
  if (input.Kind == TInputKind::Csv)
    return ScoreCsv(input.Stream, input.Name, out, stderr, line.Score, report, input.First);
  std::string problem;
  const int status = ScoreStatInput(input, line, out, report, problem);
  return problem.empty() ? status : Fail(problem);
}

// The run's files: -o's and the report's, each written whole beside its
// path and given its name only once both are whole.
struct TOutputs {
  TOutputFile Scores, Report;
  std::FILE* Discarded = nullptr;  // -o's null device
  ~TOutputs() {
    for (TOutputFile* file : {&Scores, &Report})
      if (!file->TemporaryPath.empty()) DiscardOutputFile(*file);
    if (Discarded) std::fclose(Discarded);
  }
  // The one that failed, named, and both left as they were.
  int Failed(const std::string& path, int error) {
    return Fail("cannot write" + (path.empty() ? std::string() : " " + path) + ": " + std::strerror(error));
  }
};

// What can be checked before any output is: the report's place.
std::string CheckReport(const TInput& input, const TCommandLine& line, TOutputs& outputs) {
  if (!input.Path.empty() && SameFile(line.Report, input.Path))
    return "--report " + line.Report + " is the input: it would be overwritten";
  // The same name, or another name of the same file.
  if (line.Report == line.Output || (!line.Output.empty() && SameFile(line.Report, line.Output)))
    return "--report " + line.Report + " is -o's file too: give each its own";
  return OpenOutputFile(outputs.Report, line.Report);
}

int ScoreInto(TInput& input, const TCommandLine& line) {
  TOutputs outputs;
  std::unique_ptr<TStudy> study;
  if (!line.Report.empty()) {
    if (const std::string problem = CheckReport(input, line, outputs); !problem.empty()) return Fail(problem);
    study = RunStudy(line, input.Kind != TInputKind::Csv);
  }
  std::FILE* stream = stdout;
  if (!line.Output.empty() && IsNullDevice(line.Output)) {
    outputs.Discarded = std::fopen(line.Output.c_str(), "wb");
    if (!outputs.Discarded) return outputs.Failed(line.Output, errno);
    stream = outputs.Discarded;
  } else if (!line.Output.empty()) {
    if (const std::string problem = OpenOutputFile(outputs.Scores, line.Output); !problem.empty()) return Fail(problem);
    stream = outputs.Scores.Stream;
  }
  TOutputStream out(stream);
  const int status = ScoreTo(input, line, out, RunReportFeed(study.get(), line));
  const std::string scoresPath = stream == stdout ? "" : line.Output;
  if (out.Failed()) return outputs.Failed(scoresPath, out.Error());
  if (status == Unreadable) return status;
  if (stream == stdout && std::fflush(stdout) != 0) return outputs.Failed("", errno);
  if (study) {
    TOutputStream report(outputs.Report.Stream);
    report.Write(ReportPage(*study, line, input.Name, SF36_VERSION));
    if (report.Failed()) return outputs.Failed(line.Report, report.Error());
  }
  // Both whole before either takes its name.
  for (auto [file, path] : {std::pair{&outputs.Scores, &line.Output}, std::pair{&outputs.Report, &line.Report}})
    if (file->Stream && !FinishOutputFile(*file)) {
      file->TemporaryPath.clear();
      return outputs.Failed(*path, errno);
    }
  for (auto [file, path] : {std::pair{&outputs.Scores, &line.Output}, std::pair{&outputs.Report, &line.Report}}) {
    if (file->TemporaryPath.empty()) continue;
    const bool placed = PlaceOutputFile(*file);
    file->TemporaryPath.clear();
    if (!placed) return outputs.Failed(*path, errno);
  }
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

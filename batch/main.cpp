// sf36-score: scores a file of SF-36 answers, CSV, SPSS or Stata.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "batch/changes_csv.h"
#include "batch/command_line.h"
#include "batch/csv/score_csv.h"
#include "batch/exit_status.h"
#include "batch/input.h"
#include "batch/output_stream.h"
#include "batch/run_report.h"
#include "batch/stat/score_stat_input.h"
#include "platform/messages.h"
#include "platform/output_file.h"
#include "platform/system.h"
#include "report/study.h"
#include "text/text_encoding.h"

namespace {

int Fail(const std::string& message) {
  WriteText(stderr, "sf36-score: " + message + "\n");
  return Unreadable;
}

int ScoreTo(TInput& input, const TCommandLine& line, TOutputStream& out, const TReportFeed& report,
            TDialect& dialect) {
  if (input.Kind == TInputKind::Csv)
    return ScoreCsv(input.Stream, input.Name, out, stderr, line.Score, report, input.First, &dialect);
  std::string problem;
  const int status = ScoreStatInput(input, line, out, report, problem);
  return problem.empty() ? status : Fail(problem);
}

// The run's files: -o's, the report's and the changes', each written whole
// beside its path and given its name only once all are whole.
struct TOutputs {
  TOutputFile Scores, Report, Changes;
  std::FILE* Discarded = nullptr;  // -o's null device
  ~TOutputs() {
    for (TOutputFile* file : {&Scores, &Report, &Changes})
      if (!file->TemporaryPath.empty()) DiscardOutputFile(*file);
    if (Discarded) std::fclose(Discarded);
  }
  // The one that failed, named, and both left as they were.
  int Failed(const std::string& path, int error) {
    return Fail(path.empty() ? Tr("cannot write: %s", {std::strerror(error)})
                             : Tr("cannot write %s: %s", {path, std::strerror(error)}));
  }
};

// The same name, or another name of the same file.
bool SameOutput(const std::string& a, const std::string& b) { return !b.empty() && (a == b || SameFile(a, b)); }

// What can be checked before any output is: the place of a file beside
// the scores (`option`'s), which neither the input nor an earlier one is.
std::string CheckBeside(const TInput& input, const TCommandLine& line, const std::string& option,
                        const std::string& path, TOutputFile& file) {
  if (!input.Path.empty() && SameFile(path, input.Path))
    return Tr("%s %s is the input: it would be overwritten", {option, path});
  if (SameOutput(path, line.Output)) return Tr("%s %s is -o's file too: give each its own", {option, path});
  if (&path == &line.Changes && SameOutput(path, line.Report))
    return Tr("%s %s is --report's file too: give each its own", {option, path});
  return OpenOutputFile(file, path);
}

// A cell's bytes as UTF-8: a CSV file's are in its own encoding, ReadStat's are UTF-8.
TReadable ReadableOf(const TInput& input) {
  if (input.Kind == TInputKind::Csv) return Readable;
  return [](std::string_view text) { return std::string(text); };
}

// The visits put in order and paired, and their changes written: false
// where the run stops, told why.
bool WriteChanges(TVisitStudy& visits, const TInput& input, const TCommandLine& line, const TDialect& dialect,
                  TOutputs& outputs, int& status) {
  const std::string problem = visits.Finish(ReadableOf(input));
  if (!problem.empty()) {
    status = Fail(problem);
    return false;
  }
  if (!outputs.Changes.Stream) return true;
  TOutputStream changes(outputs.Changes.Stream);
  if (input.Kind != TInputKind::Csv && !line.Csv) {
    if (const std::string failure = WriteStatInputChanges(visits, input.Kind, changes); !failure.empty()) {
      status = Fail(Tr("cannot write %s: %s", {line.Changes, failure}));
      return false;
    }
  } else {
    // With --format csv, CSV in UTF-8 with commas, as the scores are.
    WriteChangesCsv(visits, input.Kind == TInputKind::Csv ? dialect : TDialect{}, changes);
  }
  if (!changes.Failed()) return true;
  status = outputs.Failed(line.Changes, changes.Error());
  return false;
}

int ScoreInto(TInput& input, const TCommandLine& line) {
  TOutputs outputs;
  std::unique_ptr<TStudy> study;
  if (!line.Report.empty()) {
    if (const std::string problem = CheckBeside(input, line, "--report", line.Report, outputs.Report);
        !problem.empty())
      return Fail(problem);
    study = RunStudy(line, input.Kind != TInputKind::Csv);
  }
  std::unique_ptr<TVisitStudy> visits;
  if (!line.Id.empty()) {
    if (!line.Changes.empty())
      if (const std::string problem = CheckBeside(input, line, "--changes", line.Changes, outputs.Changes);
          !problem.empty())
        return Fail(problem);
    visits = RunVisits(line);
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
  TDialect dialect;
  int status = ScoreTo(input, line, out, RunReportFeed(study.get(), visits.get(), line), dialect);
  const std::string scoresPath = stream == stdout ? "" : line.Output;
  if (out.Failed()) return outputs.Failed(scoresPath, out.Error());
  if (status == Unreadable) return status;
  if (stream == stdout && std::fflush(stdout) != 0) return outputs.Failed("", errno);
  if (visits && !WriteChanges(*visits, input, line, dialect, outputs, status)) return status;
  if (study) {
    const std::string page = ReportPage(*study, visits.get(), ReadableOf(input), line, input.Name, SF36_VERSION);
    if (page.empty())
      return Fail(NoPatientProblem(line));
    TOutputStream report(outputs.Report.Stream);
    report.Write(page);
    if (report.Failed()) return outputs.Failed(line.Report, report.Error());
  }
  // All whole before any takes its name.
  const std::pair<TOutputFile*, const std::string*> files[] = {
      {&outputs.Scores, &line.Output}, {&outputs.Report, &line.Report}, {&outputs.Changes, &line.Changes}};
  for (auto [file, path] : files)
    if (file->Stream && !FinishOutputFile(*file)) {
      file->TemporaryPath.clear();
      return outputs.Failed(*path, errno);
    }
  for (auto [file, path] : files) {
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
  UseMessagesLanguage(RunLanguage(line));
  if (line.Error) return Fail(Tr("%s (see sf36-score --help)", {Text(line.Error, MessagesLanguage())}));
  if (line.Help) {
    WriteText(stdout, UsageText());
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
  if (!input.Stream) return Fail(Tr("cannot read %s: %s", {line.Input, std::strerror(errno)}));
  // The first bytes tell the kind of file, and the CSV reader goes on from them.
  input.First.resize(SignatureSize);
  input.First.resize(std::fread(input.First.data(), 1, SignatureSize, input.Stream));
  input.Kind = KindOf(input.First);
  const int status = ScoreInto(input, line);
  if (!standardInput) std::fclose(input.Stream);
  return status;
}

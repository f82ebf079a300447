// sf36_report(): write.csv's file of the data frame read by sf36-score's own
// CSV path into the study, and the page it makes of it.
#include <Rcpp.h>

#include <cstdio>
#include <memory>
#include <string>

#include "batch/csv/score_csv.h"
#include "batch/exit_status.h"
#include "batch/output_stream.h"
#include "batch/run_report.h"
#include "command_options.h"
#include "platform/system.h"
#include "report/study.h"
#include "text/text_encoding.h"

namespace {

// A stream closed however the call ends, Rcpp::stop included.
struct TStream {
  std::FILE* File;
  explicit TStream(std::FILE* file) : File(file) {}
  ~TStream() {
    if (File) std::fclose(File);
  }
  TStream(const TStream&) = delete;
  TStream& operator=(const TStream&) = delete;
};

std::string Told(std::FILE* err) {
  std::string text;
  std::rewind(err);
  char buffer[4096];
  for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, err)) > 0;) text.append(buffer, read);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

}  // namespace

// [[Rcpp::export]]
std::string report_page(Rcpp::CharacterVector arguments, std::string csv, std::string discard, std::string errors,
                        std::string input, std::string version) {
  const TCommandLine line = CommandOptions(arguments);
  const std::unique_ptr<TStudy> study = RunStudy(line, false);
  const std::unique_ptr<TVisitStudy> visits = RunVisits(line);
  // `csv` in UTF-8, as the platform's files take it; the other two as R names them to the C library.
  const TStream in(OpenToRead(csv)), out(std::fopen(discard.c_str(), "wb")), err(std::fopen(errors.c_str(), "w+b"));
  if (!in.File || !out.File || !err.File) Rcpp::stop("cannot open the temporary files the report is made through, beside " + csv);
  TOutputStream scores(out.File);
  if (ScoreCsv(in.File, input, scores, err.File, line.Score, RunReportFeed(study.get(), visits.get(), line)) == Unreadable)
    Rcpp::stop(Told(err.File));
  if (visits)
    if (const std::string problem = visits->Finish(Readable); !problem.empty()) Rcpp::stop(problem);
  const std::string page = ReportPage(*study, visits.get(), Readable, line, input, version);
  if (page.empty()) Rcpp::stop(NoPatientProblem(line));
  return page;
}

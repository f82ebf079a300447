/*
 * Parses sf36-score's arguments into a TCommandLine, stopping at the first error, which is left in
 * Error. Usage holds the usage text.
 */
#include "batch/options.h"

#include "scoring/rounding.h"

const char* const Usage =
    "Usage: sf36-score [options] [INPUT]\n"
    "Scores every respondent of a CSV file of SF-36 answers (standard input when\n"
    "INPUT is absent or -): the input's columns, then PF RP BP GH VT SF RE MH PCS\n"
    "MCS, items_missing and problems.\n"
    "\n"
    "  -o FILE        write to FILE, whole or not at all, instead of standard output\n"
    "  --decimals N   decimals of each score, 0 to 10 (default 2)\n"
    "  --norm-based   add each scale's T-score (PF_T ... MH_T)\n"
    "  --help         show this and stop\n"
    "  --version      show the version and stop\n"
    "\n"
    "Exit status: 0 clean; 1 when cells or lines were reported (the output is\n"
    "complete); 2 when the input could not be read or scored.\n";

namespace {

bool ReadDecimals(const std::string& text, int& decimals) {
  // At most two digits, so stoi cannot overflow. Decimals is set before the range check, so a
  // rejected value stays in it beside the error.
  if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  decimals = std::stoi(text);
  return decimals <= MaxDecimals;
}

}  // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  TCommandLine line;
  bool inputGiven = false;
  for (std::size_t i = 0; i < arguments.size() && line.Error.empty(); ++i) {
    const std::string& a = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (a == "--help") {
      line.Help = true;
    } else if (a == "--version") {
      line.Version = true;
    } else if (a == "--norm-based") {
      line.Score.NormBased = true;
    } else if (a == "--decimals" || a.starts_with("--decimals=")) {
      // Both "--decimals 3" and "--decimals=3" are taken; a bare --decimals at the end reads as
      // empty and is rejected.
      const std::string value = a == "--decimals" ? (hasValue ? arguments[++i] : "") : a.substr(11);
      if (!ReadDecimals(value, line.Score.Decimals)) line.Error = "--decimals takes a whole number 0 to 10";
    } else if (a == "-o") {
      // An empty next argument is refused and is not consumed.
      if (!hasValue || arguments[i + 1].empty()) line.Error = "-o takes a file name";
      else line.Output = arguments[++i];
    } else if (a.size() > 1 && a[0] == '-') {
      line.Error = "unknown option " + a;
    } else if (inputGiven) {
      line.Error = "one input file at most";
    } else {
      line.Input = a;
      inputGiven = true;
    }
  }
  return line;
}

#include "batch/command_line.h"

#include <algorithm>
#include <cstdlib>

#include "scoring/rounding.h"
#include "text/text.h"

const char* const Usage =
    "Usage: sf36-score [options] [INPUT]\n"
    "Scores every respondent of a file of SF-36 answers, CSV, SPSS (.sav, .zsav)\n"
    "or Stata (.dta), told by its first bytes (standard input when INPUT is\n"
    "absent or -): the input's columns, then the scores, items_missing and\n"
    "problems, as the same kind of file.\n"
    "\n"
    "  -o FILE        write to FILE, whole or not at all, instead of standard output\n"
    "  --method sf36 | rand36\n"
    "                 sf36 (the default): the standard SF-36 (version 1) scoring,\n"
    "                 PF RP BP GH VT SF RE MH, a scale with at least half its items\n"
    "                 answered, and PCS MCS by the 1990 US norms;\n"
    "                 rand36: the RAND 36-Item Health Survey 1.0 scoring (RAND\n"
    "                 Corporation), RAND_PF RAND_RP RAND_RE RAND_EF RAND_EWB\n"
    "                 RAND_SF RAND_PAIN RAND_GH and RAND_HC (health change, item 2),\n"
    "                 each the mean of its answered items, 0-100\n"
    "  --decimals N   decimals of each score, 0 to 10 (default 2)\n"
    "  --norm-based   add each scale's T-score (PF_T ... MH_T); sf36 only\n"
    "  --sf12         add the SF-12's summaries PCS12 and MCS12 from its 12 items,\n"
    "                 by the 1990 US norms' weights; sf36 only\n"
    "  --decimal-mark , | .\n"
    "                 the scores' decimal mark (default: a comma after semicolons\n"
    "                 or where the input's decimals have commas, a point otherwise)\n"
    "  --format csv   an SPSS or Stata file scored into CSV (UTF-8), its cells as\n"
    "                 PSPP's SAVE TRANSLATE /TYPE=CSV writes them\n"
    "  --encoding NAME\n"
    "                 the encoding of a Stata file older than format 118, which\n"
    "                 does not say it (CP1251, for one)\n"
    "  --header-line N\n"
    "                 the header is line N (counted from 1, after a sep= line);\n"
    "                 the lines above it are copied as they are\n"
    "  --report FILE  also write a report of the study to FILE, one HTML page:\n"
    "                 the counts, the method, each scale's and item's figures,\n"
    "                 Cronbach's alpha, and charts (-o /dev/null for the report alone)\n"
    "  --by COLUMN    the report's figures for each group of COLUMN's values (12 at\n"
    "                 the most)\n"
    "  --language ru | en\n"
    "                 the report's language (default: Russian where the locale is)\n"
    "  --id COLUMN    the respondent's column: a respondent's first interview is\n"
    "                 the baseline, each later one a follow-up\n"
    "  --visit COLUMN the column that orders a respondent's interviews: dates\n"
    "                 (yyyy-mm-dd or dd.mm.yyyy, a time optional), numbers, or\n"
    "                 labels (default: the file's order; a record's started)\n"
    "  --visit-order A,B,...\n"
    "                 the order of visit labels, every one named\n"
    "  --changes FILE also write each follow-up's change since the baseline to\n"
    "                 FILE, of the output's kind, whole or not at all\n"
    "  --mcid POINTS | NAME=POINTS,...\n"
    "                 the minimal important change, of every measure or of some\n"
    "                 (default: half the SD of every respondent's baseline)\n"
    "  --reliability NAME=R,...\n"
    "                 r of the reliable change index, 0 < r < 1 (default: the\n"
    "                 scale's Cronbach's alpha at baseline)\n"
    "  --patient ID   the report is one respondent's sheet for the medical record:\n"
    "                 each visit's scores and change, judged by the thresholds\n"
    "  --all-problems every problem of a cell or line to standard error (by\n"
    "                 default the first 100, then how many more; all of them\n"
    "                 are in the problems column whatever is given)\n"
    "  --help         show this and stop\n"
    "  --version      show the version and stop\n"
    "\n"
    "Exit status: 0 clean; 1 when cells or lines were reported (the output is\n"
    "complete); 2 when the input could not be read or scored.\n";

namespace {

// A whole number from 0 to `most`.
bool ReadNumber(const std::string& text, int most, int& number) {
  if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  number = std::stoi(text);
  return number <= most;
}

constexpr int MostHeaderLine = 1000;

// A number with either decimal mark, nothing else.
bool ReadReal(std::string text, double& value) {
  std::replace(text.begin(), text.end(), ',', '.');
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos ||
      std::count(text.begin(), text.end(), '.') > 1 || text == ".")
    return false;
  value = std::strtod(text.c_str(), nullptr);
  return true;
}

std::vector<std::string> Split(std::string_view text, char at) {
  std::vector<std::string> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(at, start);
    parts.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// NAME=VALUE,...: each value as `valid` takes it; the problem, or empty.
std::string ReadNamed(std::string_view option, const std::string& text, bool (*valid)(double),
                      std::string_view takes, std::vector<std::pair<std::string, double>>& named) {
  for (const std::string& part : Split(text, ',')) {
    const std::size_t equals = part.find('=');
    double value = 0;
    if (equals == std::string::npos || equals == 0 || !ReadReal(part.substr(equals + 1), value) || !valid(value))
      return std::string(option) + " takes " + std::string(takes) + ": not \"" + part + "\"";
    named.emplace_back(part.substr(0, equals), value);
  }
  return "";
}

bool Positive(double value) { return value > 0; }
bool WithinZeroAndOne(double value) { return value > 0 && value < 1; }

constexpr std::string_view McidTakes = "a positive number of points, or NAME=POINTS,... (PF=10,PCS=3)";

// "--name VALUE" or "--name=VALUE" at `i`, which then stands on the value.
bool TakesValue(std::string_view name, const std::vector<std::string>& arguments, std::size_t& i,
                std::string& value) {
  const std::string& a = arguments[i];
  if (a == name) {
    if (i + 1 < arguments.size()) value = arguments[++i];
    return true;
  }
  if (!a.starts_with(name) || a.size() <= name.size() || a[name.size()] != '=') return false;
  value = a.substr(name.size() + 1);
  return true;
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
    } else if (a == "--all-problems") {
      line.Score.AllProblems = true;
    } else if (a == "--sf12") {
      line.Score.Sf12 = true;
    } else if (std::string value; TakesValue("--method", arguments, i, value)) {
      if (value == "sf36") line.Score.Method = TMethod::Sf36;
      else if (value == "rand36") line.Score.Method = TMethod::Rand36;
      else line.Error = "--method takes sf36 or rand36";
    } else if (TakesValue("--decimals", arguments, i, value)) {
      if (!ReadNumber(value, MaxDecimals, line.Score.Decimals)) line.Error = "--decimals takes a whole number 0 to 10";
    } else if (TakesValue("--decimal-mark", arguments, i, value)) {
      if (value != "," && value != ".") line.Error = "--decimal-mark takes , or .";
      else line.Score.DecimalMark = value[0];
    } else if (TakesValue("--format", arguments, i, value)) {
      if (value != "csv") line.Error = "--format takes csv";
      else line.Csv = true;
    } else if (TakesValue("--encoding", arguments, i, value)) {
      if (value.empty() || value.size() > 40 ||
          value.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.:") != std::string::npos)
        line.Error = "--encoding takes the name of an encoding, such as CP1251";
      else
        line.Encoding = value;
    } else if (TakesValue("--header-line", arguments, i, value)) {
      if (!ReadNumber(value, MostHeaderLine, line.Score.HeaderLine) || line.Score.HeaderLine == 0)
        line.Error = "--header-line takes a whole number 1 to " + std::to_string(MostHeaderLine);
    } else if (TakesValue("--report", arguments, i, value)) {
      if (value.empty()) line.Error = "--report takes a file name";
      else line.Report = value;
    } else if (TakesValue("--by", arguments, i, value)) {
      if (value.empty()) line.Error = "--by takes the name of a column";
      else line.By = value;
    } else if (TakesValue("--language", arguments, i, value)) {
      if (value != "ru" && value != "en") line.Error = "--language takes ru or en";
      else line.Language = value;
    } else if (TakesValue("--id", arguments, i, value)) {
      if (value.empty()) line.Error = "--id takes the name of a column";
      else line.Id = value;
    } else if (TakesValue("--visit-order", arguments, i, value)) {
      line.VisitOrder = Split(value, ',');
      if (std::any_of(line.VisitOrder.begin(), line.VisitOrder.end(), [](const std::string& l) { return l.empty(); }))
        line.Error = "--visit-order takes the visit labels in order, A,B,...: not \"" + value + "\"";
    } else if (TakesValue("--visit", arguments, i, value)) {
      if (value.empty()) line.Error = "--visit takes the name of a column";
      else line.Visit = value;
    } else if (TakesValue("--patient", arguments, i, value)) {
      if (Trimmed(value).empty()) line.Error = "--patient takes a respondent's id";
      else line.Patient = value;
    } else if (TakesValue("--changes", arguments, i, value)) {
      if (value.empty()) line.Error = "--changes takes a file name";
      else line.Changes = value;
    } else if (TakesValue("--mcid", arguments, i, value)) {
      if (double all = 0; ReadReal(value, all)) {
        if (all > 0) line.Thresholds.McidAll = all;
        else line.Error = "--mcid takes " + std::string(McidTakes) + ": not \"" + value + "\"";
      } else {
        line.Error = ReadNamed("--mcid", value, Positive, McidTakes, line.Thresholds.Mcid);
      }
    } else if (TakesValue("--reliability", arguments, i, value)) {
      line.Error = ReadNamed("--reliability", value, WithinZeroAndOne, "NAME=R,... with 0 < R < 1 (PF=0.93)",
                             line.Thresholds.Reliability);
    } else if (a == "-o") {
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
  if (line.Error.empty() && line.Report.empty() && (!line.By.empty() || !line.Language.empty() || !line.Patient.empty()))
    line.Error = std::string(!line.By.empty() ? "--by" : !line.Language.empty() ? "--language" : "--patient") +
                 " goes with --report FILE";
  if (line.Error.empty() && line.Id.empty()) {
    const std::pair<bool, const char*> needsId[] = {
        {!line.Visit.empty(), "--visit"}, {!line.VisitOrder.empty(), "--visit-order"},
        {!line.Changes.empty(), "--changes"}, {line.Thresholds.McidAll || !line.Thresholds.Mcid.empty(), "--mcid"},
        {!line.Thresholds.Reliability.empty(), "--reliability"}, {!line.Patient.empty(), "--patient"}};
    for (const auto& [given, name] : needsId)
      if (given && line.Error.empty()) line.Error = std::string(name) + " goes with --id COLUMN, the respondent's column";
  }
  // RAND defines no norm-based scores and no summaries.
  if (line.Error.empty() && line.Score.Method == TMethod::Rand36 && (line.Score.NormBased || line.Score.Sf12))
    line.Error = std::string(line.Score.NormBased ? "--norm-based" : "--sf12") +
                 " goes with --method sf36: the RAND-36 scoring has no norm-based scores or summaries";
  if (line.Error.empty()) line.Error = ThresholdProblem(line.Thresholds, line.Score);
  return line;
}

/*
 * Parses sf36-score's arguments into a TCommandLine, and builds its help text from translated
 * paragraphs. ParseCommandLine walks the arguments once and stops at the first error: flags set
 * fields, options with values take "--name VALUE" or "--name=VALUE" through TakesValue, and one
 * argument that is not an option is the input. After the walk it checks the combinations in turn:
 * report options without --report, --where with --id, pairing options without --id, RAND-36 with
 * --norm-based or --sf12, and last the thresholds. Error keeps the first problem found.
 */
#include "batch/command_line.h"

#include <algorithm>
#include <cstdlib>

#include "batch/items_option.h"
#include "platform/messages.h"
#include "scoring/rounding.h"
#include "text/text.h"

// One message a paragraph, so that an option added is one more message to
// translate, not the whole text again.
const char* const UsageParts[] = {
    Marked("Usage: sf36-score [options] [INPUT]\n"
           "Scores every respondent of a file of SF-36 answers, CSV, SPSS (.sav, .zsav)\n"
           "or Stata (.dta), told by its first bytes (standard input when INPUT is\n"
           "absent or -): the input's columns, then the scores, items_missing and\n"
           "problems, as the same kind of file.\n"
           "\n"),
    Marked("  -o FILE        write to FILE, whole or not at all, instead of standard output\n"),
    Marked("  --method sf36 | rand36\n"
           "                 sf36 (the default): the standard SF-36 (version 1) scoring,\n"
           "                 PF RP BP GH VT SF RE MH, a scale with at least half its items\n"
           "                 answered, and PCS MCS by the 1990 US norms;\n"
           "                 rand36: the RAND 36-Item Health Survey 1.0 scoring (RAND\n"
           "                 Corporation), RAND_PF RAND_RP RAND_RE RAND_EF RAND_EWB\n"
           "                 RAND_SF RAND_PAIN RAND_GH and RAND_HC (health change, item 2),\n"
           "                 each the mean of its answered items, 0-100\n"),
    Marked("  --decimals N   decimals of each score, 0 to 10 (default 2)\n"),
    Marked("  --norm-based   add each scale's T-score (PF_T ... MH_T); sf36 only\n"),
    Marked("  --sf12         add the SF-12's summaries PCS12 and MCS12 from its 12 items,\n"
           "                 by the 1990 US norms' weights; sf36 only\n"),
    Marked("  --decimal-mark , | .\n"
           "                 the scores' decimal mark (default: a comma after semicolons\n"
           "                 or where the input's decimals have commas, a point otherwise)\n"),
    Marked("  --format csv   an SPSS or Stata file scored into CSV (UTF-8), its cells as\n"
           "                 PSPP's SAVE TRANSLATE /TYPE=CSV writes them\n"),
    Marked("  --encoding NAME\n"
           "                 the encoding of a Stata file older than format 118, which\n"
           "                 does not say it (CP1251, for one)\n"),
    Marked("  --header-line N\n"
           "                 the header is line N (counted from 1, after a sep= line);\n"
           "                 the lines above it are copied as they are\n"),
    Marked("  --label-rows N the N lines after the header (a second header of question\n"
           "                 texts, say) copied as they are, not scored; CSV only\n"),
    Marked("  --items A,B,... | @FILE\n"
           "                 the items' columns by name, 36 in the form's order (an empty\n"
           "                 name where the file lacks an item), or FILE's lines, one a\n"
           "                 name; for a naming the header rules do not know\n"),
    Marked("  --report FILE  also write a report of the study to FILE, one HTML page:\n"
           "                 the counts, the method, each scale's and item's figures,\n"
           "                 Cronbach's alpha, and charts (-o /dev/null for the report alone)\n"),
    Marked("  --by COLUMN    the report's figures for each group of COLUMN's values (12 at\n"
           "                 the most), side by side with tests between them; given twice,\n"
           "                 for each pair of values\n"),
    Marked("  --where COLUMN=VALUE[,VALUE...]\n"
           "                 the report describes only the rows whose COLUMN holds one of\n"
           "                 the values (repeatable: every condition must hold); the\n"
           "                 output keeps every row\n"),
    Marked("  --describe COLUMN[,COLUMN...]\n"
           "                 the report adds these columns: numbers by mean, SD and\n"
           "                 quartiles, others by the count of each value (12 at the most)\n"),
    Marked("  --language ru | en\n"
           "                 the language of the messages, this help, the report and the\n"
           "                 problems column (default: the messages and the report in\n"
           "                 Russian where the locale is, the problems column in English)\n"),
    Marked("  --id COLUMN    the respondent's column: a respondent's first interview is\n"
           "                 the baseline, each later one a follow-up\n"),
    Marked("  --visit COLUMN the column that orders a respondent's interviews: dates\n"
           "                 (yyyy-mm-dd or dd.mm.yyyy, a time optional), numbers, or\n"
           "                 labels (default: the file's order; a record's started)\n"),
    Marked("  --visit-order A,B,...\n"
           "                 the order of visit labels, every one named\n"),
    Marked("  --changes FILE also write each follow-up's change since the baseline to\n"
           "                 FILE, of the output's kind, whole or not at all\n"),
    Marked("  --mcid POINTS | NAME=POINTS,...\n"
           "                 the minimal important change, of every measure or of some\n"
           "                 (default: half the SD of every respondent's baseline)\n"),
    Marked("  --reliability NAME=R,...\n"
           "                 r of the reliable change index, 0 < r < 1 (default: the\n"
           "                 scale's Cronbach's alpha at baseline)\n"),
    Marked("  --patient ID   the report is one respondent's sheet for the medical record:\n"
           "                 each visit's scores and change, judged by the thresholds\n"),
    Marked("  --all-problems every problem of a cell or line to standard error (by\n"
           "                 default the first 100, then how many more; all of them\n"
           "                 are in the problems column whatever is given)\n"),
    Marked("  --help         show this and stop\n"),
    Marked("  --version      show the version and stop\n"),
    Marked("\n"
           "Exit status: 0 clean; 1 when cells or lines were reported (the output is\n"
           "complete); 2 when the input could not be read or scored.\n")};

// Each part goes through Tr only when the text is built, so the help comes out in whatever
// language is set by then.
std::string UsageText() {
  std::string text;
  for (const char* part : UsageParts) text += Tr(part);
  return text;
}

namespace {

// A whole number from 0 to `most`.
bool ReadNumber(const std::string& text, int most, int& number) {
  // At most six digits are allowed, so std::stoi never meets a number beyond 999999, which fits a
  // 32-bit int; an empty text, a sign or a blank is refused. Leading zeros pass: "007" reads 7.
  if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  number = std::stoi(text);
  // A number above `most` still lands in `number`: "--decimals 12" leaves Decimals at 12 beside
  // the error.
  return number <= most;
}

// The upper bound of both --header-line and --label-rows.
constexpr int MostHeaderLine = 1000;

// A number with either decimal mark, nothing else.
bool ReadReal(std::string text, double& value) {
  // Commas become points first, so "0,93" and "0.93" read alike. After that only digits and one
  // point are allowed: "-1", "1e3" and " 5" are refused, "5." and ".5" pass as 5 and 0.5, and a
  // lone point is refused.
  std::replace(text.begin(), text.end(), ',', '.');
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos ||
      std::count(text.begin(), text.end(), '.') > 1 || text == ".")
    return false;
  // The checks leave strtod a plain decimal, so there is no need to ask where it stopped.
  value = std::strtod(text.c_str(), nullptr);
  return true;
}

// NAME=VALUE,...: each value as `valid` takes it; the problem (`takes`,
// which quotes the part refused), or none.
TMessage ReadNamed(const std::string& text, bool (*valid)(double), const char* takes,
                   std::vector<std::pair<std::string, double>>& named) {
  // Each comma-separated part must have a name before its first '=' and a value that ReadReal
  // reads and `valid` accepts: "PF=10,PCS=3" adds (PF, 10) and (PCS, 3). "=5" or "PF" is refused
  // with that part quoted. Pairs before the refused part stay in `named`, and a repeated name adds
  // a second pair.
  for (const std::string& part : Split(text, ',')) {
    const std::size_t equals = part.find('=');
    double value = 0;
    if (equals == std::string::npos || equals == 0 || !ReadReal(part.substr(equals + 1), value) || !valid(value))
      return Message(takes, {part});
    named.emplace_back(part.substr(0, equals), value);
  }
  return {};
}

// These are the checks ReadNamed applies: a minimal important change must be above zero, and a
// reliability must lie strictly between 0 and 1, so 0 and 1 themselves are refused.
bool Positive(double value) { return value > 0; }
bool WithinZeroAndOne(double value) { return value > 0 && value < 1; }

// Both messages quote the refused text through %s.
constexpr const char* McidTakes =
    Marked("--mcid takes a positive number of points, or NAME=POINTS,... (PF=10,PCS=3): not \"%s\"");
constexpr const char* ReliabilityTakes = Marked("--reliability takes NAME=R,... with 0 < R < 1 (PF=0.93): not \"%s\"");

// "--name VALUE" or "--name=VALUE" at `i`, which then stands on the value.
bool TakesValue(std::string_view name, const std::vector<std::string>& arguments, std::size_t& i,
                std::string& value) {
  const std::string& a = arguments[i];
  // The exact name takes the next argument whatever it looks like, so "--id -o" makes "-o" the id.
  // A name that comes last on the line still returns true, with `value` left empty, for the
  // caller's own checks.
  if (a == name) {
    if (i + 1 < arguments.size()) value = arguments[++i];
    return true;
  }
  // The name must be followed by '=', so "--visit-order=A" is not taken for "--visit" with a
  // value; "--visit=" gives an empty value.
  if (!a.starts_with(name) || a.size() <= name.size() || a[name.size()] != '=') return false;
  value = a.substr(name.size() + 1);
  return true;
}

}  // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  TCommandLine line;
  bool inputGiven = false;
  // The loop ends at the first error, so later arguments are not read: "--bogus --help" reports
  // the option and never sets Help.
  for (std::size_t i = 0; i < arguments.size() && !line.Error; ++i) {
    const std::string& a = arguments[i];
    // Only -o uses hasValue; the other options go through TakesValue.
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
      else line.Error = Message("--method takes sf36 or rand36");
    } else if (TakesValue("--decimals", arguments, i, value)) {
      if (!ReadNumber(value, MaxDecimals, line.Score.Decimals))
        line.Error = Message("--decimals takes a whole number 0 to 10");
    } else if (TakesValue("--decimal-mark", arguments, i, value)) {
      if (value != "," && value != ".") line.Error = Message("--decimal-mark takes , or .");
      else line.Score.DecimalMark = value[0];
    } else if (TakesValue("--format", arguments, i, value)) {
      if (value != "csv") line.Error = Message("--format takes csv");
      else line.Csv = true;
    } else if (TakesValue("--encoding", arguments, i, value)) {
      // Up to 40 letters, digits and "-_.:" are allowed: "CP1251" or "ISO-8859-5" pass, but a name
      // with a space does not.
      if (value.empty() || value.size() > 40 ||
          value.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.:") != std::string::npos)
        line.Error = Message("--encoding takes the name of an encoding, such as CP1251");
      else
        line.Encoding = value;
    } else if (TakesValue("--header-line", arguments, i, value)) {
      // ReadNumber allows 0, so a zero line is refused here; --label-rows below does allow 0.
      if (!ReadNumber(value, MostHeaderLine, line.Score.HeaderLine) || line.Score.HeaderLine == 0)
        line.Error = Message("--header-line takes a whole number 1 to %s", {std::to_string(MostHeaderLine)});
    } else if (TakesValue("--label-rows", arguments, i, value)) {
      if (!ReadNumber(value, MostHeaderLine, line.Score.LabelRows))
        line.Error = Message("--label-rows takes a whole number 0 to %s", {std::to_string(MostHeaderLine)});
    } else if (TakesValue("--items", arguments, i, value)) {
      if (value.empty()) line.Error = Message("--items takes 36 names, comma-separated, or @FILE");
      else line.Error = ReadItemsOption(value, line.Items);
    } else if (TakesValue("--report", arguments, i, value)) {
      if (value.empty()) line.Error = Message("--report takes a file name");
      else line.Report = value;
    } else if (TakesValue("--by", arguments, i, value)) {
      if (value.empty()) line.Error = Message("--by takes the name of a column");
      else if (line.Columns.By.size() == MostByColumns) line.Error = Message("--by is given twice at the most");
      else line.Columns.By.push_back(value);
    } else if (TakesValue("--where", arguments, i, value)) {
      // Each --where adds one condition, appended before ReadWhere fills it in; what ReadWhere
      // returns becomes Error.
      line.Error = ReadWhere(value, line.Columns.Where.emplace_back());
    } else if (TakesValue("--describe", arguments, i, value)) {
      // Every piece is kept, blank ones too. A blank piece sets the error without stopping this
      // inner loop, and the outer loop then ends: "a, ,b" is refused.
      for (const std::string& column : Split(value, ',')) {
        if (Trimmed(column).empty()) line.Error = Message("--describe takes COLUMN[,COLUMN...]");
        line.Columns.Describe.push_back(column);
      }
    } else if (TakesValue("--language", arguments, i, value)) {
      if (value != "ru" && value != "en") {
        line.Error = Message("--language takes ru or en");
      } else {
        line.Language = value;
        // Without --language, the problems column keeps Score's default.
        line.Score.ProblemsLanguage = value == "ru" ? TLanguage::Russian : TLanguage::English;
      }
    } else if (TakesValue("--id", arguments, i, value)) {
      if (value.empty()) line.Error = Message("--id takes the name of a column");
      else line.Id = value;
    } else if (TakesValue("--visit-order", arguments, i, value)) {
      // Any empty label refuses the whole list, which is quoted as given.
      line.VisitOrder = Split(value, ',');
      if (std::any_of(line.VisitOrder.begin(), line.VisitOrder.end(), [](const std::string& l) { return l.empty(); }))
        line.Error = Message("--visit-order takes the visit labels in order, A,B,...: not \"%s\"", {value});
    } else if (TakesValue("--visit", arguments, i, value)) {
      if (value.empty()) line.Error = Message("--visit takes the name of a column");
      else line.Visit = value;
    } else if (TakesValue("--patient", arguments, i, value)) {
      if (Trimmed(value).empty()) line.Error = Message("--patient takes a respondent's id");
      else line.Patient = value;
    } else if (TakesValue("--changes", arguments, i, value)) {
      if (value.empty()) line.Error = Message("--changes takes a file name");
      else line.Changes = value;
    } else if (TakesValue("--mcid", arguments, i, value)) {
      // A plain number applies to every measure: "--mcid 5" sets McidAll. Anything ReadReal
      // refuses, such as "PF=10", is read as named values. "--mcid 0" reads as a number and is
      // then refused by the positive check.
      if (double all = 0; ReadReal(value, all)) {
        if (all > 0) line.Thresholds.McidAll = all;
        else line.Error = Message(McidTakes, {value});
      } else {
        line.Error = ReadNamed(value, Positive, McidTakes, line.Thresholds.Mcid);
      }
    } else if (TakesValue("--reliability", arguments, i, value)) {
      line.Error = ReadNamed(value, WithinZeroAndOne, ReliabilityTakes, line.Thresholds.Reliability);
    } else if (a == "-o") {
      // -o takes only the separated form: "-o=out.csv" or "-oout.csv" falls to the unknown-option
      // branch below.
      if (!hasValue || arguments[i + 1].empty()) line.Error = Message("-o takes a file name");
      else line.Output = arguments[++i];
    } else if (a.size() > 1 && a[0] == '-') {
      line.Error = Message("unknown option %s", {a});
    } else if (inputGiven) {
      line.Error = Message("one input file at most");
    } else {
      line.Input = a;
      inputGiven = true;
    }
  }
  // The checks after the loop each run only while no error is set, so the first problem found is
  // the one reported. Options that shape the report need --report; of those given, --by is named
  // first, then --where, --describe and --patient.
  if (!line.Error && line.Report.empty()) {
    const TReportColumns& c = line.Columns;
    const char* option = !c.By.empty() ? "--by" : !c.Where.empty() ? "--where" : !c.Describe.empty() ? "--describe"
                         : !line.Patient.empty() ? "--patient" : nullptr;
    if (option) line.Error = Message("%s goes with --report FILE", {option});
  }
  // The pairing keeps every interview: a filter on rows would leave baselines out of it.
  if (!line.Error && !line.Id.empty() && !line.Columns.Where.empty())
    line.Error = Message("--where and --id cannot be given together: score the respondents chosen as a file of their own");
  // Without --id, the options that pair interviews mean nothing; the first one given, in this
  // list's order, is named. --patient with --report but no --id is refused here.
  if (!line.Error && line.Id.empty()) {
    const std::pair<bool, const char*> needsId[] = {
        {!line.Visit.empty(), "--visit"}, {!line.VisitOrder.empty(), "--visit-order"},
        {!line.Changes.empty(), "--changes"}, {line.Thresholds.McidAll || !line.Thresholds.Mcid.empty(), "--mcid"},
        {!line.Thresholds.Reliability.empty(), "--reliability"}, {!line.Patient.empty(), "--patient"}};
    for (const auto& [given, name] : needsId)
      if (given && !line.Error) line.Error = Message("%s goes with --id COLUMN, the respondent's column", {name});
  }
  // This is set after the loop, once Items holds its final names, whether or not an error was
  // found.
  line.Score.Items = line.Items;
  // RAND defines no norm-based scores and no summaries.
  if (!line.Error && line.Score.Method == TMethod::Rand36 && (line.Score.NormBased || line.Score.Sf12))
    line.Error = Message("%s goes with --method sf36: the RAND-36 scoring has no norm-based scores or summaries",
                         {line.Score.NormBased ? "--norm-based" : "--sf12"});
  // ThresholdProblem runs last, after the other options have each been checked on their own.
  if (!line.Error) line.Error = ThresholdProblem(line.Thresholds, line.Score);
  return line;
}

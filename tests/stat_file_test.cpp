// sf36-score on Stata files written here through ReadStat, so that the
// sanitizers see the path too; PSPP and pandas check it from outside (the
// tests labelled once). Stata's own kinds of missing value, standard input
// and old files without an encoding.
#include <gtest/gtest.h>
#include <readstat.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/held_run.h"
#include "tests/score_run.h"

namespace fs = std::filesystem;

namespace {

// A respondent: id, then items 1..36; nullopt is system-missing, a negative
// number the tagged missing value .a, .b, ... (-1 is .a).
struct TCase {
  int Id;
  std::vector<std::optional<double>> Items;
  int Visit = 0;  // days since 1960-01-01, where the file has a visit date
};

const std::vector<double> Example = {2, 5, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 1, 2,
                                     2, 2, 4, 1, 3, 5, 6, 2, 3, 5, 4, 3, 4, 3, 4, 2, 4, 2};

ssize_t Append(const void* data, size_t size, void* context) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
  return static_cast<ssize_t>(size);
}

// A Stata file of `format`, or for format 0 an SPSS one; its items named
// `before` and `after` their number; with `visits`, a date variable visit
// (%td) after the id.
std::string StataFile(const std::vector<TCase>& cases, int format, const std::string& name = "id",
                      bool visits = false, const std::string& before = "q", const std::string& after = "") {
  std::string bytes;
  readstat_writer_t* writer = readstat_writer_init();
  readstat_set_data_writer(writer, Append);
  if (format > 0) readstat_writer_set_file_format_version(writer, static_cast<std::uint8_t>(format));
  std::vector<readstat_variable_t*> variables = {readstat_add_variable(writer, name.c_str(), READSTAT_TYPE_INT32, 0)};
  readstat_variable_t* visit = visits ? readstat_add_variable(writer, "visit", READSTAT_TYPE_INT32, 0) : nullptr;
  if (visit) readstat_variable_set_format(visit, "%td");
  for (int item = 1; item <= 36; ++item) {
    const std::string column = before + std::to_string(item) + after;
    variables.push_back(readstat_add_variable(writer, column.c_str(), READSTAT_TYPE_DOUBLE, 0));
  }
  const auto rows = static_cast<long>(cases.size());
  EXPECT_EQ(format > 0 ? readstat_begin_writing_dta(writer, &bytes, rows) : readstat_begin_writing_sav(writer, &bytes, rows),
            READSTAT_OK);
  for (const TCase& c : cases) {
    readstat_begin_row(writer);
    readstat_insert_int32_value(writer, variables[0], c.Id);
    if (visit) readstat_insert_int32_value(writer, visit, c.Visit);
    for (int item = 1; item <= 36; ++item) {
      const auto& value = c.Items[static_cast<std::size_t>(item - 1)];
      if (!value)
        readstat_insert_missing_value(writer, variables[item]);
      else if (*value < 0)
        readstat_insert_tagged_missing_value(writer, variables[item], static_cast<char>('a' - 1 - *value));
      else
        readstat_insert_double_value(writer, variables[item], *value);
    }
    readstat_end_row(writer);
  }
  readstat_end_writing(writer);
  readstat_writer_free(writer);
  return bytes;
}

// What ReadStat reads back: per case, each variable's value as text (".a" for a tagged missing value).
struct TReadBack {
  std::vector<std::string> Names;
  std::vector<std::vector<std::string>> Cases;
};

int OnVariable(int, readstat_variable_t* variable, const char*, void* context) {
  static_cast<TReadBack*>(context)->Names.push_back(readstat_variable_get_name(variable));
  return READSTAT_HANDLER_OK;
}

int OnValue(int observation, readstat_variable_t*, readstat_value_t value, void* context) {
  auto& back = *static_cast<TReadBack*>(context);
  if (static_cast<std::size_t>(observation) == back.Cases.size()) back.Cases.emplace_back();
  std::string text;
  if (readstat_value_type_class(value) == READSTAT_TYPE_CLASS_STRING)
    text = readstat_string_value(value);
  else if (readstat_value_is_tagged_missing(value))
    text = std::string(".") + readstat_value_tag(value);
  else if (readstat_value_is_system_missing(value))
    text = ".";
  else {
    char number[32];
    std::snprintf(number, sizeof number, "%.10g", readstat_double_value(value));
    text = number;
  }
  back.Cases.back().push_back(text);
  return READSTAT_HANDLER_OK;
}

TReadBack ReadBack(const std::string& bytes) {
  WriteFile(Folder / "back.dta", bytes);
  TReadBack back;
  readstat_parser_t* parser = readstat_parser_init();
  readstat_set_variable_handler(parser, OnVariable);
  readstat_set_value_handler(parser, OnValue);
  EXPECT_EQ(readstat_parse_dta(parser, (Folder / "back.dta").c_str(), &back), READSTAT_OK);
  readstat_parser_free(parser);
  return back;
}

std::vector<std::optional<double>> Codes(const std::vector<double>& codes) { return {codes.begin(), codes.end()}; }

}  // namespace

TEST(StatFile, StataMissingValuesAndInvalidCellsFromStandardInput) {
  auto tagged = Codes(Example);
  tagged[1] = -1;          // question 2 as .a: no answer, no problem
  tagged[6] = std::nullopt;
  tagged[7] = -2;          // .b
  auto invalid = Codes(Example);
  invalid[0] = 7;
  invalid[4] = 2.5;
  const std::string input = StataFile({{101, Codes(Example)}, {102, tagged}, {103, invalid}}, 118);
  // Standard input is kept in a file of the temporary folder while it is read, and gone afterwards.
  const fs::path temporary = Folder / "tmp";
  const TResult result = Score(input, "", TemporaryFolderSetting(temporary));
  EXPECT_EQ(result.Status, 1);
  EXPECT_EQ(result.Err,
            "stdin: case 3 (id 103): q1: '7' is not one of 1-5\nstdin: case 3 (id 103): q5: '2.5' is not one of 1-3\n");
  EXPECT_EQ(LeftInTemporaryFolder(temporary), std::vector<std::string>{});

  const TReadBack back = ReadBack(result.Out);
  ASSERT_EQ(back.Names.size(), 37u + 12u);
  EXPECT_EQ(back.Names[37], "PF");
  EXPECT_EQ(back.Names.back(), "problems");
  ASSERT_EQ(back.Cases.size(), 3u);
  // The input's cells as they were, Stata's tagged missing values too.
  EXPECT_EQ(back.Cases[1][2], ".a");
  EXPECT_EQ(back.Cases[1][7], ".");
  EXPECT_EQ(back.Cases[1][8], ".b");
  EXPECT_EQ(back.Cases[2][5], "2.5");
  // The scores of the same respondents scored from CSV.
  const std::vector<std::string> example = {"95", "100", "61", "77", "60", "62.5", "66.67", "80", "52.81", "45.64", "0", ""};
  EXPECT_EQ(std::vector<std::string>(back.Cases[0].begin() + 37, back.Cases[0].end()), example);
  const TResult csv = Score("id,q1,q2,q3,q4,q5,q6,q7,q8,q9,q10,q11,q12,q13,q14,q15,q16,q17,q18,q19,q20,q21,q22,q23,q24,"
                            "q25,q26,q27,q28,q29,q30,q31,q32,q33,q34,q35,q36\n"
                            "102,2,,2,3,3,3,,,3,3,3,3,2,2,2,2,1,2,2,2,4,1,3,5,6,2,3,5,4,3,4,3,4,2,4,2\n"
                            "103,7,5,2,3,2.5,3,3,3,3,3,3,3,2,2,2,2,1,2,2,2,4,1,3,5,6,2,3,5,4,3,4,3,4,2,4,2\n");
  for (int row = 1; row <= 2; ++row) {
    std::vector<std::string> cells;
    std::string line = csv.Out.substr(0, csv.Out.size() - 1);
    for (int skip = 0; skip < row; ++skip) line = line.substr(line.find('\n') + 1);
    line = line.substr(0, line.find('\n'));
    for (std::size_t at = 0, next; at <= line.size(); at = next + 1) {
      next = std::min(line.find(',', at), line.size());
      cells.push_back(line.substr(at, next - at));
    }
    for (int k = 0; k < 11; ++k) {
      const std::string& figure = cells[static_cast<std::size_t>(37 + k)];
      const std::string& read = back.Cases[static_cast<std::size_t>(row)][static_cast<std::size_t>(37 + k)];
      EXPECT_EQ(read == "." ? std::nan("") : std::stod(read), figure.empty() ? std::nan("") : std::stod(figure))
          << "case " << row + 1 << ", added column " << k;
    }
  }
}

TEST(StatFile, OldStataFilesNeedTheirEncoding) {
  // Format 114 holds no encoding; a name in Cyrillic, as Windows-1251 would have it, put in
  // after ReadStat has written the file (it cannot write such a name in this format).
  std::string input = StataFile({{1, Codes(Example)}}, 114, "NAM");
  const std::size_t name = input.find(std::string("NAM\0", 4));
  ASSERT_NE(name, std::string::npos);
  input.replace(name, 3, "\xD4\xC8\xCE");
  EXPECT_EQ(Score(input, "-o " + (Folder / "old.dta").string()),
            (TResult{2, "",
                     "stdin: a Stata file of format 114 holds text that is not ASCII and does not say its encoding: "
                     "give it with --encoding (CP1251 for Russian Windows, for one)\n"}));
  EXPECT_FALSE(fs::exists(Folder / "old.dta"));
  EXPECT_EQ(Score(input, "--encoding CP1251 -o " + (Folder / "old.dta").string()), (TResult{0, "", ""}));
  EXPECT_EQ(ReadBack(ReadFile(Folder / "old.dta")).Names[0], "ФИО");
}

TEST(StatFile, FilesByCyrillicNames) {
  // Read by ReadStat through its own path, written through ours.
  const fs::path input = Folder / "опрос.dta", output = Folder / "баллы.dta";
  WriteFile(input, StataFile({{1, Codes(Example)}, {2, Codes(Example)}}, 118));
  EXPECT_EQ(Score("", "-o " + output.string() + " " + input.string()), (TResult{0, "", ""}));
  const TReadBack back = ReadBack(ReadFile(output));
  ASSERT_EQ(back.Cases.size(), 2u);
  EXPECT_EQ(back.Cases[1][0], "2");
  EXPECT_EQ(back.Cases[1][37], "95");
}

TEST(StatFile, DamagedFilesLeaveNoOutput) {
  const std::string whole = StataFile({{1, Codes(Example)}, {2, Codes(Example)}}, 118);
  // In the file's header, in its dictionary, inside its cases.
  const std::size_t cases = whole.find("<data>") + 6;
  ASSERT_NE(cases, std::string::npos + 6);
  for (const std::size_t size : {std::size_t{50}, cases / 2, cases + 40}) {
    SCOPED_TRACE(size);
    const TResult result = Score(whole.substr(0, size), "-o " + (Folder / "damaged.dta").string());
    EXPECT_EQ(result.Status, 2);
    EXPECT_NE(result.Err.find("cannot be read"), std::string::npos) << result.Err;
    EXPECT_FALSE(fs::exists(Folder / "damaged.dta"));
  }
}

TEST(StatFile, AReportOfAStataFileCountsItsCases) {
  std::vector<TCase> cases;
  for (int id = 1; id <= 40; ++id) cases.push_back({id % 2 ? 1 : 2, Codes(Example)});
  cases[3].Items[0] = 7;
  const fs::path report = Folder / "stata-report.html";
  const TResult result =
      Score(StataFile(cases, 118), "-o " + NullDevice() + " --report " + report.string() + " --by id --language en");
  EXPECT_EQ(result.Status, 1) << result;
  const std::string page = ReadFile(report);
  EXPECT_NE(page.find("<tr><th scope=\"row\">Cases read</th><td>40</td></tr>"), std::string::npos);
  EXPECT_NE(page.find("<caption>Group: 1</caption>"), std::string::npos);
  EXPECT_NE(page.find("<caption>Group: 2</caption>"), std::string::npos);
  EXPECT_NE(page.find("<td>1</td><td>4</td></tr>"), std::string::npos) << "case 4's invalid cell, counted once";
}

TEST(StatFile, AWriteThatFailsLeavesTheOutputAsItWas) {
  std::vector<TCase> cases;
  for (int id = 1; id <= 3000; ++id) cases.push_back({id, Codes(Example)});
  const fs::path input = Folder / "many.dta", output = Folder / "limited.dta";
  WriteFile(input, StataFile(cases, 118));
  // A file that may not grow past 64 KiB, as on a full disk; into Stata and into CSV. The
  // reason is the system's: Wine reports Linux's EFBIG to a Windows program as an invalid parameter.
  const std::string reason = WindowsProgram() ? "Invalid argument" : "File too large";
  for (const std::string format : {"", "--format csv"}) {
    SCOPED_TRACE(format);
    WriteFile(output, "as it was\n");
    EXPECT_EQ(Score("", format + " -o " + output.string() + " " + input.string(), "trap \"\" XFSZ; ulimit -f 64;"),
              (TResult{2, "", "sf36-score: cannot write " + output.string() + ": " + reason + "\n"}));
    EXPECT_EQ(ReadFile(output), "as it was\n");
  }
}

TEST(StatFile, ASignalLeavesNoCopyOfTheInputAndNoHalfOutput) {
  // Wine ends a Windows program on a Unix signal as TerminateProcess does, no handler run, and
  // sends no Ctrl+C to one without a console: Windows.KilledRunLeavesNoCopyOfTheInput has that case.
  if (WindowsProgram()) GTEST_SKIP() << "no signal reaches a Windows program's handlers under Wine";
  // Standard input that stops coming, its first bytes a Stata file's: the
  // run is kept in a copy of the input, the scores and the report in files
  // of their own, then ended by a signal.
  const fs::path temporary = Folder / "signalled", output = Folder / "signalled-out";
  fs::create_directories(temporary);
  fs::create_directories(output);
  WriteFile(Folder / "head.dta", StataFile({{1, Codes(Example)}}, 118).substr(0, 200));
  // A pipe held open: the input neither ends nor comes on.
  EXPECT_EQ(SignalledRun("TMPDIR=" + temporary.string() + " " SF36_SCORE " -o " + (output / "scores.dta").string() +
                             " --report " + (output / "report.html").string(),
                         Folder / "head.dta", HoldsOpen(temporary) + " && " + HoldsOpen(output, 2), "TERM"),
            128 + SIGTERM);
  EXPECT_TRUE(fs::is_empty(temporary));
  EXPECT_TRUE(fs::is_empty(output));
}

TEST(StatFile, AStataFilesChangesAreAStataFile) {
  // Respondent 1's follow-up, first in the file, has PF01 one step better: PF 95 to 100.
  std::vector<double> better = Example;
  better[2] = 3;
  const fs::path input = Folder / "visits.dta", changes = Folder / "changes.dta";
  WriteFile(input, StataFile({{1, Codes(better), 23100}, {1, Codes(Example), 23000}, {2, Codes(Example), 23050}}, 118,
                             "id", true));
  EXPECT_EQ(Score("", "-o " + NullDevice() + " --id id --visit visit --mcid PF=5 --changes " + changes.string() + " " +
                          input.string()),
            (TResult{0, "", ""}));
  const TReadBack back = ReadBack(ReadFile(changes));
  ASSERT_GE(back.Names.size(), 9U);
  EXPECT_EQ(std::vector<std::string>(back.Names.begin(), back.Names.begin() + 9),
            (std::vector<std::string>{"id", "baseline_visit", "followup_visit", "days", "PF_baseline", "PF_followup",
                                      "PF_change", "PF_mcid", "PF_reliable"}));
  ASSERT_EQ(back.Cases.size(), 1U);
  // 23000 and 23100 days after 1960-01-01; both baselines alike, so no spread for the reliable change.
  EXPECT_EQ(std::vector<std::string>(back.Cases[0].begin(), back.Cases[0].begin() + 9),
            (std::vector<std::string>{"1", "2022-12-21", "2023-03-31", "100", "95", "100", "5", "1", "."}));
}

namespace {

// A file's bytes with the time it was written in blanked out: an SPSS
// header's date and time, a Stata header's timestamp.
std::string WithoutItsTime(std::string bytes) {
  // After the magic, the product's name, four counts and the compression bias: 92 bytes.
  if (bytes.starts_with("$FL")) return bytes.size() < 109 ? "too short" : bytes.replace(92, 17, 17, '-');
  const std::size_t stamp = bytes.find("<timestamp>") + 11;
  if (stamp == std::string::npos + 11 || stamp >= bytes.size()) return "no timestamp";
  const auto length = static_cast<unsigned char>(bytes[stamp]);
  return bytes.replace(stamp + 1, length, length, '-');
}

}  // namespace

TEST(StatFile, AScoredFileScoredAgainIsTheSameFile) {
  auto invalid = Codes(Example);
  invalid[0] = 7;
  auto gaps = Codes(Example);
  gaps[3] = std::nullopt;
  const std::vector<TCase> cases = {{101, Codes(Example)}, {102, gaps}, {103, invalid}};
  const std::string told = "stdin: case 3 (id 103): q1: '7' is not one of 1-5\n";
  for (const int format : {0, 118}) {
    SCOPED_TRACE(format == 0 ? "SPSS" : "Stata");
    const std::string input = StataFile(cases, format);
    const TResult once = Score(input), twice = Score(once.Out);
    EXPECT_EQ(once.Status, 1);
    EXPECT_EQ(once.Err, told);
    EXPECT_EQ(twice.Status, 1);
    EXPECT_EQ(twice.Err, told);
    EXPECT_TRUE(once.Out.starts_with(format == 0 ? "$FL2" : "<stata_dta>"));
    // Compared without printing them whole: a file is kilobytes of bytes.
    EXPECT_TRUE(WithoutItsTime(twice.Out) == WithoutItsTime(once.Out));
    EXPECT_TRUE(WithoutItsTime(once.Out) != WithoutItsTime(input));
    // The time, "18 Dec 2026 02:42" or SPSS's "18 Dec 26" and "02:42:26", is what was blanked out.
    const std::string blanked = WithoutItsTime(once.Out);
    ASSERT_EQ(blanked.size(), once.Out.size());
    const std::size_t time = blanked.find(std::string(17, '-'));
    ASSERT_NE(time, std::string::npos);
    EXPECT_EQ(once.Out.substr(time + (format == 0 ? 11 : 14), 1), ":");
    // Scores of other decimals, replaced by fresh ones, their formats and labels too.
    EXPECT_TRUE(WithoutItsTime(Score(Score(input, "--decimals 0").Out).Out) == WithoutItsTime(once.Out));
    EXPECT_EQ(Score(once.Out, "--format csv"), Score(input, "--format csv"));
    // Another scoring's columns end otherwise: the file is refused, as a CSV file's would be.
    EXPECT_EQ(Score(once.Out, "--method rand36"),
              (TResult{2, "", "stdin: column \"items_missing\" has the name of a column the scores add\n"
                              "stdin: column \"problems\" has the name of a column the scores add\n"}));
    EXPECT_EQ(Score(input, "--label-rows 1 --format csv"),
              (TResult{2, "", "sf36-score: --label-rows goes with CSV input: every case of an SPSS or Stata file is a "
                              "respondent\n"}));
  }
}

TEST(StatFile, ItemsAreNamedAsInCsvFiles) {
  const std::vector<TCase> cases = {{101, Codes(Example)}};
  const std::string scores = ",95,100,61,77,60,62.5,66.67,80,52.81,45.64,0,\n";
  for (const int format : {0, 118}) {
    SCOPED_TRACE(format == 0 ? "SPSS" : "Stata");
    // Behind a prefix, as a web platform names them; and by --items, for a naming no rule knows.
    const TResult prefixed = Score(StataFile(cases, format, "id", false, "sf36_"), "--format csv");
    EXPECT_EQ(prefixed.Status, 0) << prefixed;
    EXPECT_TRUE(prefixed.Out.ends_with(scores)) << prefixed.Out;
    std::string items;
    for (int item = 1; item <= 36; ++item) {
      if (item > 1) items += ',';
      items += "a";  // the case aside
      items += std::to_string(item);
      items += "x";
    }
    const std::string input = StataFile(cases, format, "id", false, "A", "X");
    EXPECT_EQ(Score(input, "--format csv").Status, 2);
    const TResult listed = Score(input, "--format csv --items " + items);
    EXPECT_EQ(listed.Status, 0) << listed;
    EXPECT_TRUE(listed.Out.ends_with(scores)) << listed.Out;
  }
}

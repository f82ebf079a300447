// The built sf36-score run on files, as a user runs it: every byte it writes
// and its exit status.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/score_run.h"
#include "text/cp1251.h"

namespace fs = std::filesystem;

namespace {

// The conditional picks line itself for the first cell and line with the delimiter appended for
// the others, so delimiters fall only between cells. {"a","b"} with "," gives "a,b", and no cells
// give an empty string.
std::string Join(const std::vector<std::string>& cells, std::string_view delimiter) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) (i == 0 ? line : line += delimiter) += cells[i];
  return line;
}

// The view points at the parameter delimiter, which lives until the call returns.
std::string Join(const std::vector<std::string>& cells, char delimiter = ',') {
  return Join(cells, std::string_view(&delimiter, 1));
}

// Item-number names, the prefix then 1 to 36: Items() gives Q1 … Q36.
std::vector<std::string> Items(const std::string& prefix = "Q") {
  std::vector<std::string> names;
  for (int item = 1; item <= 36; ++item) names.push_back(prefix + std::to_string(item));
  return names;
}

// An id column then the 36 items: 37 columns, the field count that short and long lines are
// measured against.
const std::string Header = "id," + Join(Items()) + "\n";
// The 12 columns a default run appends, each behind a delimiter, followed by the line end. Other
// options (--norm-based, --sf12, --method rand36) change this list, as their tests show.
const std::string Added = ",PF,RP,BP,GH,VT,SF,RE,MH,PCS,MCS,items_missing,problems\n";
// The input header without its line end, followed by the added names: the output's header.
const std::string OutHeader = Header.substr(0, Header.size() - 1) + Added;

// The codes that put every scale at 100. BestScores is its ten score cells, each with its
// delimiter after it, so a test appends items_missing and problems.
const std::string Best = "1,3,3,3,3,3,3,3,3,3,3,3,2,2,2,2,2,2,2,1,1,1,1,6,6,1,1,6,6,1,6,5,5,1,5,1";
const std::string BestScores = "100.00,100.00,100.00,100.00,100.00,100.00,100.00,100.00,57.87,62.14,";
// The same answers as scoring_test's example respondent; RE, exactly 200/3, prints as 66.67 at two
// decimals.
const std::string Example = "2,5,2,3,3,3,3,3,3,3,3,3,2,2,2,2,1,2,2,2,4,1,3,5,6,2,3,5,4,3,4,3,4,2,4,2";
const std::string ExampleScores = "95.00,100.00,61.00,77.00,60.00,62.50,66.67,80.00,52.81,45.64,";
const std::string Empty35 = std::string(35, ',');

// The closing line of the program's message when no naming fits, shared by two tests.
const std::string AcceptedNames =
    "stdin:1: accepted names: the item number 1 to 36 in form order (7, Q7, q_7, item7, В7, Вопрос 7); the "
    "form's numbering 1, 2, 3а-3к, 4а-4г, 5а-5в, 6, 7, 8, 9а-9и, 10, 11а-11г, with Latin sub-letters a-j as well "
    "(Q3a, q3_a, 3.а, В3а, Вопрос 3а); the scale item names GH1, HT, PF01-PF10, RP1-RP4, RE1-RE3, SF1, BP1, BP2, "
    "VT1, MH1, MH2, MH3, VT2, MH4, VT3, MH5, VT4, SF2, GH2-GH5\n";

// The form's own names of the 36 items: 1, 2, 3a ... 3j, 4a ..., with Latin or Cyrillic sub-letters.
std::vector<std::string> FormNames(const std::string& prefix, const std::vector<std::string>& letters) {
  // Sub-item counts by question, index 0 unused: 6 single questions plus 10 + 4 + 3 + 9 + 4
  // sub-items make 36 names.
  const int subItems[] = {0, 0, 0, 10, 4, 3, 0, 0, 0, 9, 0, 4};
  std::vector<std::string> names;
  for (int question = 1; question <= 11; ++question) {
    if (subItems[question] == 0) names.push_back(prefix + std::to_string(question));
    for (int k = 0; k < subItems[question]; ++k) names.push_back(prefix + std::to_string(question) + letters[k]);
  }
  return names;
}
const std::vector<std::string> Latin = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
// Ten letters in the form's order, the tenth being к, as in 3а-3к.
const std::vector<std::string> Cyrillic = {"а", "б", "в", "г", "д", "е", "ж", "з", "и", "к"};

// `codes` with item `item`'s cell made `cell`.
std::string WithCell(const std::string& codes, int item, const std::string& cell) {
  // item counts from 1 over the comma-split codes and must lie within them; no quoting is
  // understood. WithCell(Best, 1, "7") turns the leading 1 into 7.
  std::vector<std::string> cells;
  std::stringstream in(codes);
  for (std::string code; std::getline(in, code, ',');) cells.push_back(code);
  cells[static_cast<std::size_t>(item - 1)] = cell;
  return Join(cells);
}

// UTF-8 text of the Basic Multilingual Plane in UTF-16, with its byte-order mark.
std::string Utf16(const std::string& utf8, bool littleEndian) {
  // FF FE marks little-endian and FE FF big-endian.
  std::string out = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    unsigned unit = lead;
    std::size_t length = 1;
    // Only one-, two- and three-byte UTF-8 sequences are read, each as one 16-bit unit. For
    // example, и (bytes D0 B8) gives (0x10 << 6) | 0x38 = 0x438, written 38 04 when little-endian.
    if (lead >= 0xE0) {
      unit = (lead & 0x0F) << 12 | (utf8[i + 1] & 0x3F) << 6 | (utf8[i + 2] & 0x3F);
      length = 3;
    } else if (lead >= 0xC0) {
      unit = (lead & 0x1F) << 6 | (utf8[i + 1] & 0x3F);
      length = 2;
    }
    i += length;
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    out += littleEndian ? std::string{low, high} : std::string{high, low};
  }
  return out;
}

// UTF-8 text in Windows-1251.
std::string Cp1251(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out += utf8[i];
      continue;
    }
    // Any non-ASCII lead byte is taken as the start of a two-byte sequence, which holds for the
    // Cyrillic letters these tests use. cp1251::Encode is then asked for the code point's byte.
    const char32_t c = (lead & 0x1F) << 6 | (utf8[++i] & 0x3F);
    unsigned char byte = 0;
    cp1251::Encode(c, byte);
    out += static_cast<char>(byte);
  }
  return out;
}

// `text` written with another delimiter (and, after a semicolon, decimal commas) and line break.
std::string InDialect(std::string text, char delimiter, const std::string& lineEnd) {
  // Every comma becomes the delimiter and every line break becomes lineEnd. With a semicolon
  // delimiter, every point also becomes a comma, so InDialect("95.00,\n", ';', "\r\n") gives
  // "95,00;\r\n".
  std::string out;
  for (char c : text) {
    if (c == ',') out += delimiter;
    else if (c == '.' && delimiter == ';') out += ',';
    else if (c == '\n') out += lineEnd;
    else out += c;
  }
  return out;
}

}  // namespace

// Two respondents in six dialects. The output must come back with the input's byte-order mark,
// delimiter and line ends (and, after semicolons, decimal commas in the scores), with status 0 and
// nothing on standard error.
TEST(Sf36Score, EachDialectComesBackAsItWent) {
  const std::string input = Header + "7," + Best + "\n8," + Example + "\n";
  const std::string output = OutHeader + "7," + Best + "," + BestScores + "0,\n8," + Example + "," +
                             ExampleScores + "0,\n";
  const std::string bom = "\xEF\xBB\xBF";
  const struct {
    const char* Name;
    std::string Prefix;
    char Delimiter;
    std::string LineEnd;
  } dialects[] = {
      {"comma", "", ',', "\n"},
      {"semicolon, decimal comma", "", ';', "\n"},
      {"tab", "", '\t', "\n"},
      {"BOM", bom, ',', "\n"},
      {"CRLF", "", ',', "\r\n"},
      {"BOM, semicolon, CRLF", bom, ';', "\r\n"},
  };
  for (const auto& d : dialects) {
    SCOPED_TRACE(d.Name);
    EXPECT_EQ(Score(d.Prefix + InDialect(input, d.Delimiter, d.LineEnd)),
              (TResult{0, d.Prefix + InDialect(output, d.Delimiter, d.LineEnd), ""}));
  }
}

TEST(Sf36Score, TextIsPassedThroughByteForByte) {
  // "Иван" in Windows-1251 and in UTF-8, a semicolon file with CRLF as a Russian spreadsheet writes it.
  for (const std::string name : {"\xC8\xE2\xE0\xED", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"}) {
    // Neither input has a decimal mark to tell by, yet the expected scores use decimal commas, so
    // after semicolons the comma is the default. The name's bytes must come back unchanged in
    // either encoding.
    const std::string input = "name;" + Join(Items(), ';') + "\r\n" + name + ";" + InDialect(Example, ';', "") + "\r\n";
    EXPECT_EQ(Score(input), (TResult{0,
                                     "name;" + Join(Items(), ';') + InDialect(Added, ';', "\r\n") + name + ";" +
                                         InDialect(Example + "," + ExampleScores + "0,\n", ';', "\r\n"),
                                     ""}));
  }
}

TEST(Sf36Score, QuotedFieldsKeepDelimitersQuotesAndLineBreaks) {
  // A column after the items, note, keeps its place, and the added columns follow it.
  const std::string header = "\"name, full\"," + Join(Items()) + ",note\n";
  // The second record's Q1 is quoted "2", and the third record's Q1 is an invalid 7.
  const std::string input = header +
                            "\"Smith, John\"," + Best + ",\"two\nlines\"\n"
                            "\"say \"\"hi\"\"\",\"2\"," + Example.substr(2) + ",\"plain\"\n"
                            "\"a\r\nb\",7," + Best.substr(2) + ",\n";
  const std::string added = Added.substr(0, Added.size() - 1);
  // Quotes stay where a field needs them (a comma, a doubled quote, a line break) and are dropped
  // where it does not: the quoted "2" and "plain" come back bare. Status 1 because one cell is
  // reported.
  EXPECT_EQ(Score(input),
            (TResult{1,
                     header.substr(0, header.size() - 1) + added + "\n" +
                         "\"Smith, John\"," + Best + ",\"two\nlines\"," + BestScores + "0,\n" +
                         "\"say \"\"hi\"\"\"," + Example + ",plain," + ExampleScores + "0,\n" +
                         "\"a\r\nb\",7," + Best.substr(2) + ",," + BestScores + "1,Q1: '7' is not one of 1-5\n",
                     // Line 5 of the file, row 4 of a spreadsheet: the first record took two lines.
                     "stdin:5: row 4: Q1: '7' is not one of 1-5\n"}));
}

// Seven namings of the 36 items, blanks around a name included, each read as the same items. The
// output header is the input's unchanged, with the added names after it.
TEST(Sf36Score, HeaderConventions) {
  const auto header = [](auto name) {
    std::vector<std::string> names;
    for (int item = 1; item <= 36; ++item) names.push_back(name(item));
    return Join(names);
  };
  const std::vector<std::string> official = {
      "GH1", "HT",  "PF01", "PF02", "PF03", "PF04", "PF05", "PF06", "PF07", "PF08", "PF09", "PF10",
      "RP1", "RP2", "RP3",  "RP4",  "RE1",  "RE2",  "RE3",  "SF1",  "BP1",  "BP2",  "VT1",  "MH1",
      "MH2", "MH3", "VT2",  "MH4",  "VT3",  "MH5",  "VT4",  "SF2",  "GH2",  "GH3",  "GH4",  "GH5"};
  // In the sixth naming pf1 to pf9 stand for items 3 to 11 while item 12 keeps PF10; the seventh
  // alternates scale names and Q-numbers.
  const std::string headers[] = {
      header([](int i) { return std::to_string(i); }),
      header([](int i) { return "q_" + std::to_string(i); }),
      header([](int i) { return " Item" + std::to_string(i) + " "; }),
      header([](int i) { return "I_" + std::to_string(i); }),
      header([&](int i) { return official[i - 1]; }),
      header([&](int i) { return i >= 3 && i <= 11 ? "pf" + std::to_string(i - 2) : official[i - 1]; }),
      header([&](int i) { return i % 2 ? official[i - 1] : "Q" + std::to_string(i); }),
  };
  for (const std::string& h : headers) {
    SCOPED_TRACE(h);
    EXPECT_EQ(Score(h + "\n" + Example + "\n"),
              (TResult{0, h + Added + Example + "," + ExampleScores + "0,\n", ""}));
  }
  // Question 2 may be left out, and the columns may come in any order.
  std::vector<std::string> names = Items(), codes;
  std::stringstream example(Example);
  for (std::string code; std::getline(example, code, ',');) codes.push_back(code);
  // Index 1 is item 2 in both lists. With it gone and the order reversed, the scores still match
  // ExampleScores and items_missing stays 0, since columns are found by name and no scale reads
  // item 2.
  names.erase(names.begin() + 1);
  codes.erase(codes.begin() + 1);
  std::reverse(names.begin(), names.end());
  std::reverse(codes.begin(), codes.end());
  EXPECT_EQ(Score(Join(names) + "\n" + Join(codes) + "\n"),
            (TResult{0, Join(names) + Added + Join(codes) + "," + ExampleScores + "0,\n", ""}));
}

TEST(Sf36Score, DecimalsAndNormBasedScores) {
  const std::string input = Header + "8," + Example + "\n";
  // At no decimals, 62.5 rounds to 63, 66.67 to 67, 52.81 to 53 and 45.64 to 46. The option takes
  // its value either as the next argument or after "=".
  EXPECT_EQ(Score(input, "--decimals 0"),
            (TResult{0, OutHeader + "8," + Example + ",95,100,61,77,60,63,67,80,53,46,0,\n", ""}));
  // --norm-based adds one _T column per scale after MCS and before items_missing.
  EXPECT_EQ(Score(input, "--decimals=10 --norm-based"),
            (TResult{0,
                     Header.substr(0, Header.size() - 1) +
                         ",PF,RP,BP,GH,VT,SF,RE,MH,PCS,MCS,PF_T,RP_T,BP_T,GH_T,VT_T,SF_T,RE_T,MH_T,items_missing,"
                         "problems\n8," + Example +
                         ",95.0000000000,100.0000000000,61.0000000000,77.0000000000,60.0000000000,62.5000000000,"
                         "66.6666666667,80.0000000000,52.8078504688,45.6388266725,54.5756740584,55.5628513410,"
                         "43.8485974874,52.3732897563,49.4947008590,40.5715346780,45.5709183277,52.8635973238,0,\n",
                     ""}));
}

TEST(Sf36Score, CellsAndLinesThatAreReported) {
  const std::string scored = "100.00,100.00,100.00,100.00,100.00,100.00,100.00,100.00,57.87,62.14,";
  // After an id, 36 commas leave all 36 item cells empty. items_missing is then 35, because item
  // 2, which no scale reads, is not counted.
  const std::string blankRow = std::string(36, ',');
  const struct {
    const char* Name;
    std::string Row;
    int Status;
    // The first cell of each Row is the id, so "missing markers" puts ., NA, na and a lone blank
    // at items 1, 3, 4 and 20. That counts four missing with no problem, and status 0. Invalid
    // cells count as missing too: their problems are joined with "; " in one cell and each takes a
    // line on standard error.
    std::string OutRow, Err;
  } cases[] = {
      {"missing markers", "1,.,3,NA,na,3,3,3,3,3,3,3,3,2,2,2,2,2,2,2, ,1,1,1,6,6,1,1,6,6,1,6,5,5,1,5,1", 0,
       "1,.,3,NA,na,3,3,3,3,3,3,3,3,2,2,2,2,2,2,2, ,1,1,1,6,6,1,1,6,6,1,6,5,5,1,5,1," + scored + "4,", ""},
      {"invalid cells", "1,7,3,2.5,3.0,3,3,3,3,3,3,3,3,2,2,2,2,2,2,2,да,1,1,1,6,6,1,1,6,6,1,6,5,5,1,5,1", 1,
       "1,7,3,2.5,3.0,3,3,3,3,3,3,3,3,2,2,2,2,2,2,2,да,1,1,1,6,6,1,1,6,6,1,6,5,5,1,5,1," + scored +
           "4,Q1: '7' is not one of 1-5; Q3: '2.5' is not one of 1-3; Q4: '3.0' is not one of 1-3; Q20: 'да' is "
           "not one of 1-5",
       "stdin:2: Q1: '7' is not one of 1-5\nstdin:2: Q3: '2.5' is not one of 1-3\n"
       "stdin:2: Q4: '3.0' is not one of 1-3\nstdin:2: Q20: 'да' is not one of 1-5\n"},
      {"zero and a sign", "1,0,3,+3,3,3,3,3,3,3,3,3,3,2,2,2,2,2,2,2,1,1,1,1,6,6,1,1,6,6,1,6,5,5,1,5,1", 1,
       "1,0,3,+3,3,3,3,3,3,3,3,3,3,2,2,2,2,2,2,2,1,1,1,1,6,6,1,1,6,6,1,6,5,5,1,5,1," + scored +
           "2,Q1: '0' is not one of 1-5; Q3: '+3' is not one of 1-3",
       "stdin:2: Q1: '0' is not one of 1-5\nstdin:2: Q3: '+3' is not one of 1-3\n"},
      {"invalid question 2", "1,1,6" + Best.substr(3), 1,
       "1,1,6" + Best.substr(3) + "," + scored + "0,Q2: '6' is not one of 1-5", "stdin:2: Q2: '6' is not one of 1-5\n"},
      {"nothing answered", "1" + blankRow, 1, "1" + blankRow + std::string(10, ',') + ",35,no item answered",
       "stdin:2: no item answered\n"},
      {"question 2 alone answered", "1,,3" + blankRow.substr(2), 1,
       "1,,3" + blankRow.substr(2) + std::string(10, ',') + ",35,only item 2 (HT) answered: no scale reads it",
       "stdin:2: only item 2 (HT) answered: no scale reads it\n"},
      {"a line break in an invalid cell", "1,\"1\n2\"" + Best.substr(1), 1,
       "1,\"1\n2\"" + Best.substr(1) + "," + scored + "1,Q1: '1\\n2' is not one of 1-5",
       "stdin:2: Q1: '1\\n2' is not one of 1-5\n"},
      {"short line", "1,1,3", 1, "1,1,3" + std::string(34, ',') + std::string(11, ',') + ",3 fields where the header has 37: not scored",
       "stdin:2: 3 fields where the header has 37: not scored\n"},
      {"long line", "1," + Best + ",x,\"y,z\"", 1,
       "1," + Best + std::string(11, ',') + ",39 fields where the header has 37: not scored,x,\"y,z\"",
       "stdin:2: 39 fields where the header has 37: not scored\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case row is followed by a Best row that must come back scored as usual, so one row's
    // problems stay in that row. A line whose field count differs from the header's is padded or
    // cut to 37 cells, with scores and items_missing left empty; extra fields follow the problems
    // cell, as they were quoted.
    EXPECT_EQ(Score(Header + c.Row + "\n2," + Best + "\n"),
              (TResult{c.Status, OutHeader + c.OutRow + "\n2," + Best + "," + BestScores + "0,\n",
                       c.Err}));
  }
}

TEST(Sf36Score, BlankLinesBetweenRespondentsKeepTheirPlace) {
  // Blank lines at 1 (before the header), 3, 5 and 6 (between respondents) and 8 (at the end).
  const std::string input = "\n" + InDialect(Header, ';', "\r\n") + "\r\n1;" + InDialect(Best, ';', "") +
                            "\r\n\r\n\r\n2;7" + InDialect(Best.substr(1), ';', "") + "\r\n\r\n";
  // 36 + 11 commas put the message in the 49th cell, the problems column, leaving every other cell
  // empty.
  const std::string blank = std::string(36 + 11, ',') + ",a blank line: not scored\n";
  // The blank line before the header and the one after the last respondent give nothing. Each
  // blank line between respondents keeps its place as a row and is reported, so status is 1.
  EXPECT_EQ(Score(input),
            (TResult{1,
                     InDialect(OutHeader + blank + "1," + Best + "," + BestScores + "0,\n" + blank + blank + "2,7" +
                                   Best.substr(1) + "," + BestScores + "1,",
                               ';', "\r\n") +
                         "Q1: '7' is not one of 1-5\r\n",
                     "stdin:3: a blank line: not scored\nstdin:5: a blank line: not scored\n"
                     "stdin:6: a blank line: not scored\nstdin:7: Q1: '7' is not one of 1-5\n"}));
}

TEST(Sf36Score, InputThatCannotBeScoredStopsIt) {
  const std::string row = "1," + Best + "\n";
  const std::string outRow = "1," + Best + "," + BestScores + "0,\n";
  std::vector<std::string> withoutTwo = Items();
  // Index 6 (Q7) goes first so that index 4 still names Q5. The message then lists items 5 and 7
  // in ascending order.
  withoutTwo.erase(withoutTwo.begin() + 6);
  withoutTwo.erase(withoutTwo.begin() + 4);
  const struct {
    const char* Name;
    std::string Input, Arguments;
    std::string Out, Err;
  } cases[] = {
      {"unclosed quote", Header + row + "2,\"3," + Best.substr(2) + "\n" + row, "", OutHeader + outRow,
       "stdin:3: a quoted field is not closed before the end of the input\n"},
      {"quote out of place after two lines", Header + row + "\"x\ny\"," + Best + "\n\"b\"c," + Best + "\n", "",
       OutHeader + outRow + "\"x\ny\"," + Best + "," + BestScores + "0,\n",
       "stdin:5: row 4: a quote out of place: a field that holds quotes is quoted whole, each quote doubled\n"},
      {"quote inside a field", Header + row + "b\"c," + Best + "\n", "", OutHeader + outRow,
       "stdin:3: a quote out of place: a field that holds quotes is quoted whole, each quote doubled\n"},
      {"empty input", "", "", "", "stdin:1: no header line: the input is empty or blank\n"},
      {"byte-order mark alone", "\xEF\xBB\xBF", "", "", "stdin:1: no header line: the input is empty or blank\n"},
      {"blank lines only", "\n\r\n\n", "", "", "stdin:4: no header line: the input is empty or blank\n"},
      {"header line past the end", Header + row, "--header-line 4", "",
       "stdin:3: no line 4 to take as the header: the input ends before it\n"},
      {"header line on a blank line", "Title\n\n" + Header + row, "--header-line 2", "",
       "stdin:2: --header-line 2 names a blank line\n"},
      {"items missing", "id," + Join(withoutTwo) + "\n", "", "",
       "stdin:1: no column for item 5 (PF03), 7 (PF05)\n"
       "stdin:1: the header reads as item numbers 1 to 36 in form order\n"
       "stdin:1: names seen: \"id\", \"" + Join(withoutTwo, "\", \"") + "\"\n" + AcceptedNames},
      {"item twice", "GH1,id," + Join(Items()) + ",pf_3\n", "", "",
       "stdin:1: item 1 (GH1) is in more than one column: \"GH1\" \"Q1\"\n"},
      {"name of an added column", Header.substr(0, Header.size() - 1) + ", pcs ,Problems\n", "", "",
       "stdin:1: column \" pcs \" has the name of a column the scores add\n"
       "stdin:1: column \"Problems\" has the name of a column the scores add\n"},
      {"name of a T-score column", Header.substr(0, Header.size() - 1) + ",mh_t\n", "--norm-based", "",
       "stdin:1: column \"mh_t\" has the name of a column the scores add\n"},
      {"decimals out of range", Header, "--decimals 11", "",
       "sf36-score: --decimals takes a whole number 0 to 10 (see sf36-score --help)\n"},
      {"unknown option", Header, "--fast", "", "sf36-score: unknown option --fast (see sf36-score --help)\n"},
      {"no such file", Header, "/nonexistent/answers.csv", "",
       "sf36-score: cannot read /nonexistent/answers.csv: No such file or directory\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Score(c.Input, c.Arguments), (TResult{2, c.Out, c.Err}));
  }
}

TEST(Sf36Score, ProblemsNameTheInputFile) {
  for (const char* name : {"answers.csv", "ответы.csv"}) {
    // A file named on the command line takes stdin's place in the messages, its path as given,
    // Cyrillic name included; standard input is left empty.
    const fs::path input = Folder / name;
    WriteFile(input, Header + "1,7" + Best.substr(1) + "\n");
    EXPECT_EQ(Score("", input.string()),
              (TResult{1, OutHeader + "1,7" + Best.substr(1) + "," + BestScores + "1,Q1: '7' is not one of 1-5\n",
                       input.string() + ":2: Q1: '7' is not one of 1-5\n"}));
  }
}

TEST(Sf36Score, OutputFileIsWrittenWholeOrNotAtAll) {
  const fs::path folder = Folder / "output";
  fs::create_directory(folder);
  const fs::path file = folder / "scores.csv";
  const std::string good = Header + "1," + Best + "\n";
  const std::string reported = Header + "1,7" + Best.substr(1) + "\n";
  const std::string bad = good + "2,\"3\n";
  // The folder must hold scores.csv alone, so no temporary or partial file may stay behind after
  // any run.
  const auto onlyFile = [&] {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    return files == std::vector<fs::path>{file};
  };

  for (const std::string& input : {good, reported}) {
    const TResult toStdout = Score(input);
    // Written with -o, the file must hold exactly what standard output got, with the same status
    // and messages.
    EXPECT_EQ(Score(input, "-o " + file.string()), (TResult{toStdout.Status, "", toStdout.Err}));
    EXPECT_EQ(ReadFile(file), toStdout.Out);
    EXPECT_TRUE(onlyFile());
  }

  WriteFile(file, "as it was\n");
  // A run stopped by an unclosed quote writes nothing and leaves the earlier content whole.
  EXPECT_EQ(Score(bad, "-o " + file.string()),
            (TResult{2, "", "stdin:3: a quoted field is not closed before the end of the input\n"}));
  EXPECT_EQ(ReadFile(file), "as it was\n");
  EXPECT_TRUE(onlyFile());

  // A parent folder that does not exist is refused, and nothing is made in folder.
  EXPECT_EQ(Score(good, "-o " + (folder / "none" / "scores.csv").string()).Status, 2);
  EXPECT_TRUE(onlyFile());

  // Through a link, the file it names takes the scores and the link stays.
  const fs::path link = Folder / "link.csv";
  // The link lies in Folder, outside folder, so onlyFile still sees the target alone.
  fs::create_symlink(file, link);
  EXPECT_EQ(Score(good, "-o " + link.string()).Status, 0);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFile(file), Score(good).Out);
  EXPECT_TRUE(onlyFile());

  // A pipe (as a device would be) or a folder would be replaced by a file:
  // refused, left as it was.
  const fs::path pipe = Folder / "pipe";
  // mkfifo makes a named pipe readable and writable by its owner alone.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  for (const fs::path& target : {pipe, folder}) {
    EXPECT_EQ(Score(good, "-o " + target.string()),
              (TResult{2, "", "sf36-score: " + target.string() + " is not a regular file: the scores would take its place\n"}));
  }
  // Still a pipe after the refusal, not replaced by a file.
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_TRUE(onlyFile());
}

TEST(Sf36Score, HelpAndVersion) {
  const TResult help = Score("", "--help");
  EXPECT_EQ(help.Status, 0);
  EXPECT_TRUE(help.Out.starts_with("Usage: sf36-score [options] [INPUT]\n")) << help.Out;
  // SF36_VERSION is a string literal, joined to its neighbours at compile time.
  EXPECT_EQ(Score("", "--version"), (TResult{0, "sf36-score " SF36_VERSION "\n", ""}));
}

TEST(Sf36Score, DecimalsAsTheSpreadsheetWroteThem) {
  // Calc in a Russian locale: decimal commas, quoted where the delimiter is a comma.
  const std::string commaHeader = "id,weight," + Join(Items()) + "\n";
  const std::string commaOut = "id,weight," + Join(Items()) + Added;
  // Each score is quoted because its decimal comma is also the delimiter; after them come
  // items_missing 0 and the delimiter before the empty problems cell.
  const std::string commaScores =
      "\"95,00\",\"100,00\",\"61,00\",\"77,00\",\"60,00\",\"62,50\",\"66,67\",\"80,00\",\"52,81\",\"45,64\",0,";
  // A quoted "72,5" marks the file's decimal comma, which the scores then take. When another row
  // holds 70.5, as next, points are kept in every row.
  EXPECT_EQ(Score(commaHeader + "8,\"72,5\"," + Example + "\n"),
            (TResult{0, commaOut + "8,\"72,5\"," + Example + "," + commaScores + "\n", ""}));
  // A decimal point anywhere keeps the point.
  EXPECT_EQ(Score(commaHeader + "8,\"72,5\"," + Example + "\n9,70.5," + Example + "\n").Out,
            commaOut + "8,\"72,5\"," + Example + "," + ExampleScores + "0,\n9,70.5," + Example + "," +
                ExampleScores + "0,\n");
  // Tab-separated, as the same spreadsheet saves text.
  const std::string tabbed = InDialect(commaHeader, '\t', "\n") + "8\t72,5\t" + InDialect(Example, '\t', "") + "\n";
  // Tab-delimited, the same decimal comma needs no quotes.
  EXPECT_EQ(Score(tabbed).Out,
            InDialect(commaOut, '\t', "\n") + "8\t72,5\t" + InDialect(Example, '\t', "") +
                "\t95,00\t100,00\t61,00\t77,00\t60,00\t62,50\t66,67\t80,00\t52,81\t45,64\t0\t\n");
  // Chosen by hand: a comma where the file has no decimals to tell by, a point after semicolons.
  EXPECT_EQ(Score(Header + "8," + Example + "\n", "--decimal-mark ,").Out,
            OutHeader + "8," + Example + "," + commaScores + "\n");
  // --decimal-mark overrides what the file shows: a comma where nothing marks one, and a point
  // after semicolons, whose default is the comma.
  EXPECT_EQ(Score(InDialect(Header + "8," + Example + "\n", ';', "\n"), "--decimal-mark=.").Out,
            InDialect(Header.substr(0, Header.size() - 1), ';', "") + InDialect(Added, ';', "\n") + "8;" +
                InDialect(Example, ';', "") + ";95.00;100.00;61.00;77.00;60.00;62.50;66.67;80.00;52.81;45.64;0;\n");
}

TEST(Sf36Score, EmptyRowsAndTheSepLine) {
  // Excel's "sep=;" first, then a spreadsheet's empty rows: before the header,
  // between respondents, at the end; and a respondent with an id alone.
  const std::string empty = std::string(36, ';') + "\r\n";
  const std::string input = "sep=;\r\n" + empty + InDialect(Header, ';', "\r\n") + "1;" + InDialect(Best, ';', "") +
                            "\r\n" + empty + "5" + empty + "2;" + InDialect(Example, ';', "") + "\r\n" + empty + ";;\r\n";
  const std::string blank = std::string(36 + 11, ',') + ",a blank line: not scored\n";
  EXPECT_EQ(Score(input),
            (TResult{1,
                     "sep=;\r\n" + InDialect(OutHeader + "1," + Best + "," + BestScores + "0,\n" + blank + "5" +
                                                  std::string(36 + 10, ',') + ",35,no item answered\n2," + Example +
                                                  "," + ExampleScores + "0,\n",
                                              ';', "\r\n"),
                     "stdin:5: a blank line: not scored\nstdin:6: no item answered\n"}));
}

TEST(Sf36Score, TitleAboveTheHeader) {
  const std::string title = "Исследование 2026, группа 1\n";
  const std::string input = title + Header + "8," + Example + "\n";
  const TResult refused = Score(input);
  EXPECT_EQ(refused.Status, 2);
  EXPECT_EQ(refused.Out, "");
  EXPECT_NE(refused.Err.find("\nstdin:1: line 2 names the items: to take it as the header, give --header-line 2\n"),
            std::string::npos)
      << refused.Err;
  EXPECT_NE(refused.Err.find("stdin:1: names seen: \"Исследование 2026\", \" группа 1\"\n"), std::string::npos);
  // Taken as told, the title is copied as it was, and the rows count it.
  const std::string invalid = "9," + WithCell(Best, 1, "7") + "\n";
  EXPECT_EQ(Score(input + invalid, "--header-line 2"),
            (TResult{1,
                     title + OutHeader + "8," + Example + "," + ExampleScores + "0,\n9," + WithCell(Best, 1, "7") +
                         "," + BestScores + "1,Q1: '7' is not one of 1-5\n",
                     "stdin:4: Q1: '7' is not one of 1-5\n"}));
}

TEST(Sf36Score, TheFormsOwnNumbering) {
  // The form's numbering with Latin or Cyrillic letters, several prefixes and separators, and item
  // numbers behind Cyrillic prefixes must each score as plain Q-numbers do.
  const std::vector<std::vector<std::string>> headers = {
      FormNames("Q", Latin), FormNames("q", {"_A", "_B", "_C", "_D", "_E", "_F", "_G", "_H", "_I", "_J"}),
      FormNames("", Cyrillic), FormNames("В", Cyrillic), FormNames("Вопрос ", {"А", "Б", "В", "Г", "Д", "Е", "Ж", "З", "И", "К"}),
      FormNames("", {".а", ".б", ".в", ".г", ".д", ".е", ".ж", ".з", ".и", ".к"}),
      // Question 6, as the form numbers it, is item 20.
      FormNames("В", Cyrillic), Items("В"), Items("Вопрос "),
  };
  for (const auto& names : headers) {
    const std::string header = "id," + Join(names);
    SCOPED_TRACE(header);
    EXPECT_EQ(Score(header + "\n8," + Example + "\n"),
              (TResult{0, header + Added + "8," + Example + "," + ExampleScores + "0,\n", ""}));
  }
  // An item number beside a sub-letter could be read either way: refused, naming both.
  std::vector<std::string> mixed = Items();
  // Index 2 is item 3. Beside Q4, the name Q3a could belong to either numbering, so the header is
  // refused and both names are quoted.
  mixed[2] = "Q3a";
  const TResult clash = Score("id," + Join(mixed) + "\n8," + Example + "\n");
  EXPECT_EQ(clash.Status, 2);
  EXPECT_TRUE(clash.Err.starts_with("stdin:1: the header mixes the form's numbering (\"Q3a\") with item numbers "
                                    "(\"Q4\"): name every item one way\n"
                                    "stdin:1: the header reads as the form's numbering (3а, Q3a, ...)\n"))
      << clash.Err;
  // Under the form's numbering, what is missing is named that way.
  std::vector<std::string> lacking = FormNames("Q", Latin);
  // Index 13 is Q4b (after Q1, Q2, Q3a-Q3j, Q4a), which is item 14. It is named 4б (RP2), in the
  // form's numbering with a Cyrillic letter, though the header used Latin.
  lacking.erase(lacking.begin() + 13);
  EXPECT_TRUE(Score(Join(lacking) + "\n").Err.starts_with("stdin:1: no column for item 4б (RP2)\n"));
}

TEST(Sf36Score, Utf16FilesAreWrittenBackInUtf16) {
  // Excel's "Unicode text": UTF-16 with its mark, tabs, CRLF.
  const std::string header = "имя\t" + Join(Items(), '\t') + "\r\n";
  // Item 20 holds да so that a problem text passes through the re-encoding.
  const std::string codes = InDialect(WithCell(Best, 20, "да"), '\t', "");
  const std::string row = "Иван\t" + codes + "\r\n";
  const std::string out = "имя\t" + Join(Items(), '\t') + InDialect(Added, '\t', "\r\n") + "Иван\t" + codes +
                          "\t" + InDialect(BestScores, '\t', "") + "1\tQ20: 'да' is not one of 1-5\r\n";
  for (const bool little : {true, false}) {
    SCOPED_TRACE(little ? "little-endian" : "big-endian");
    // Either byte order, with its mark, comes back in that same order, while standard error stays
    // UTF-8.
    EXPECT_EQ(Score(Utf16(header + row, little)),
              (TResult{1, Utf16(out, little), "stdin:2: Q20: 'да' is not one of 1-5\n"}));
  }
}

TEST(Sf36Score, Windows1251FilesAreReportedInUtf8) {
  const struct {
    std::vector<std::string> Items;
    std::string Cell, Problem;
  } cases[] = {
      {Items("Вопрос "), "да", "Вопрос 20: 'да' is not one of 1-5"},
      // A letter at the cell's end, and ASCII names, leave the rest of the text ASCII.
      {Items("Q"), "2б", "Q20: '2б' is not one of 1-5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Problem);
    // The input goes in as Windows-1251.
    const std::string input = Cp1251("ФИО;" + Join(c.Items, ';') + "\r\nИван;" +
                                     InDialect(WithCell(Best, 20, c.Cell), ';', "") + "\r\n");
    const TResult result = Score(input);
    EXPECT_EQ(result.Status, 1);
    // Standard error is UTF-8, while the output keeps Windows-1251.
    EXPECT_EQ(result.Err, "stdin:2: " + c.Problem + "\n");
    // The output keeps the file's own encoding, the problem quoted in it too.
    EXPECT_TRUE(result.Out.ends_with(Cp1251(";1;" + c.Problem + "\r\n"))) << result.Out;
    // The header comes back in Windows-1251 too.
    EXPECT_TRUE(result.Out.starts_with(Cp1251("ФИО;" + c.Items[0] + ";")));
  }
}

TEST(Sf36Score, Windows1251HeadersInTheFormsNumbering) {
  // As Excel in a Russian Windows saves "CSV (разделители — точки с запятой)":
  // the same file in UTF-8 and in Windows-1251 scores alike.
  std::vector<std::string> underscored;
  // Cyrillic sub-letters behind an underscore, for the q prefix.
  for (const std::string& letter : Cyrillic) underscored.push_back("_" + letter);
  const std::vector<std::vector<std::string>> headers = {FormNames("", Cyrillic), FormNames("Q", Cyrillic),
                                                         FormNames("q", underscored), FormNames("В", Cyrillic),
                                                         FormNames("Вопрос ", Cyrillic)};
  for (const auto& names : headers) {
    // The inner InDialect turns Example's commas into semicolons; the outer one gives the whole
    // text CRLF line ends.
    const std::string utf8 = InDialect("id;" + Join(names, ';') + "\n8;" + InDialect(Example, ';', "") + "\n", ';', "\r\n");
    // names[2] is the first name with a sub-letter, Q3's first, which tells the headers apart in a
    // failure.
    SCOPED_TRACE(names[2]);
    const TResult asUtf8 = Score(utf8);
    ASSERT_EQ(asUtf8.Status, 0) << asUtf8;
    EXPECT_EQ(Score(Cp1251(utf8)), (TResult{0, Cp1251(asUtf8.Out), ""}));
  }
}

TEST(Sf36Score, ProblemLinesAreBoundedButEveryProblemIsInItsCell) {
  // 60 respondents, each with two invalid cells and one a blank line after it: 180 problems.
  std::string input = Header;
  for (int id = 1; id <= 60; ++id) input += std::to_string(id) + "," + WithCell(WithCell(Best, 1, "7"), 3, "x") + "\n\n";
  input += "61," + Best + "\n";
  const TResult bounded = Score(input), all = Score(input, "--all-problems");
  EXPECT_EQ(bounded.Status, 1);
  EXPECT_EQ(bounded.Out, all.Out);
  EXPECT_EQ(all.Status, 1);
  const auto lines = [](const std::string& text) { return std::count(text.begin(), text.end(), '\n'); };
  EXPECT_EQ(lines(all.Err), 180);
  ASSERT_EQ(lines(bounded.Err), 101);
  // rfind finds the summary line, the last to begin with stdin:; everything before it must open
  // the full list.
  EXPECT_TRUE(all.Err.starts_with(bounded.Err.substr(0, bounded.Err.rfind("stdin:"))));
  EXPECT_TRUE(bounded.Err.ends_with("stdin:68: Q1: '7' is not one of 1-5\n"
                                    "stdin: 80 more problems in cells and lines, not shown: each is in the problems "
                                    "column of its line (--all-problems shows them all)\n"))
      << bounded.Err;
  // Every problem is in the output's problems column, whatever was told.
  EXPECT_EQ(std::count(bounded.Out.begin(), bounded.Out.end(), '\n'), 1 + 60 * 2 + 1);
  // Header, 60 respondents each with its blank row, and respondent 61 make 122 lines. Each of the
  // 60 carries both problems in its own cell.
  const std::string cell = "Q1: '7' is not one of 1-5; Q3: 'x' is not one of 1-3\n";
  std::size_t cells = 0;
  for (std::size_t at = 0; (at = bounded.Out.find(cell, at)) != std::string::npos; at += cell.size()) ++cells;
  EXPECT_EQ(cells, 60u);
  // Messages that stop the run are never held back.
  const TResult stopped = Score(input + "62,\"3\n");
  // A run-stopping fault still reaches standard error after the bound has been reached.
  EXPECT_EQ(stopped.Status, 2);
  EXPECT_NE(stopped.Err.find("a quoted field is not closed before the end of the input\n"), std::string::npos)
      << stopped.Err;
}

TEST(Sf36Score, WorkbooksAreRefused) {
  // Two leading byte sequences that the program takes for workbooks. The length is given because
  // the first holds a zero byte, where a plain char pointer would end the string.
  for (const std::string& signature : {std::string("PK\x03\x04\x14\x00", 6), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")}) {
    EXPECT_EQ(Score(signature + "\n\x01\x02"),
              (TResult{2, "", "stdin:1: a spreadsheet workbook, not CSV: save it as CSV\n"}));
  }
}

TEST(Sf36Score, TheSf12SummariesAndTheRand36Scoring) {
  const std::string input = Header + "8," + Example + "\n";
  const std::string head = Header.substr(0, Header.size() - 1);
  // --sf12 adds PCS12 and MCS12 after MCS.
  EXPECT_EQ(Score(input, "--sf12"),
            (TResult{0,
                     head + ",PF,RP,BP,GH,VT,SF,RE,MH,PCS,MCS,PCS12,MCS12,items_missing,problems\n8," + Example + "," +
                         ExampleScores + "55.01,49.50,0,\n",
                     ""}));
  const std::string precise = Score(input, "--norm-based --sf12 --decimals 5").Out;
  // With --norm-based too, PCS12 and MCS12 follow the _T columns.
  EXPECT_EQ(precise.substr(precise.find('\n') + 1),
            "8," + Example +
                ",95.00000,100.00000,61.00000,77.00000,60.00000,62.50000,66.66667,80.00000,52.80785,45.63883,54.57567,"
                "55.56285,43.84860,52.37329,49.49470,40.57153,45.57092,52.86360,55.01106,49.50370,0,\n");
  // The SF-12 has no rule for a missing item: both empty, the items named.
  const std::string gap = WithCell(WithCell(Example, 22, ""), 1, "7");
  // An empty item 22 and an invalid item 1 still give the 36-item scores. The problems cell holds
  // commas and so is quoted, and items_missing counts both items.
  EXPECT_EQ(Score(Header + "8," + gap + "\n", "--sf12"),
            (TResult{1,
                     head + ",PF,RP,BP,GH,VT,SF,RE,MH,PCS,MCS,PCS12,MCS12,items_missing,problems\n8," + gap +
                         ",95.00,100.00,42.00,75.00,60.00,62.50,66.67,80.00,50.00,46.44,,,2,\"Q1: '7' is not one of 1-5; "
                         "SF-12: items 1 (GH1), 22 (BP2) missing or invalid: no PCS12 or MCS12\"\n",
                     "stdin:2: Q1: '7' is not one of 1-5\n"
                     "stdin:2: SF-12: items 1 (GH1), 22 (BP2) missing or invalid: no PCS12 or MCS12\n"}));
  // RAND's own columns; item 2 is scored, and counted where it is missing.
  const std::string rand = ",RAND_PF,RAND_RP,RAND_RE,RAND_EF,RAND_EWB,RAND_SF,RAND_PAIN,RAND_GH,RAND_HC,items_missing,problems\n";
  // Id 9 with only item 2 answered: 37 fields.
  const std::string onlyTwo = "9,,3" + std::string(34, ',');
  // Under RAND, item 2 gives RAND_HC: code 3 scores 50.00 and Example's 5 scores 0.00. The other
  // eight columns stay empty, items_missing is 35, and no problem is reported, unlike the default
  // scoring.
  EXPECT_EQ(Score(input + onlyTwo + "\n", "--method rand36"),
            (TResult{0,
                     head + rand + "8," + Example + ",95.00,100.00,66.67,60.00,80.00,62.50,70.00,75.00,0.00,0,\n" +
                         onlyTwo + std::string(8, ',') + ",50.00,35,\n",
                     ""}));
  // With item 2 empty, RAND_HC is empty and items_missing is 1. At no decimals 66.67 becomes 67
  // and 62.5 becomes 63.
  EXPECT_EQ(Score(Header + "8," + WithCell(Example, 2, "") + "\n", "--method=rand36 --decimals 0").Out,
            head + rand + "8," + WithCell(Example, 2, "") + ",95,100,67,60,80,63,70,75,,1,\n");
  // A header column named like an added RAND column is refused, as for the default columns.
  EXPECT_EQ(Score(head + ",RAND_PF,PF\n", "--method rand36"),
            (TResult{2, "", "stdin:1: column \"RAND_PF\" has the name of a column the scores add\n"}));
  // Options the RAND method cannot take with it, and a method the program does not know, are
  // refused with an option message.
  for (const std::string arguments : {"--method rand36 --norm-based", "--sf12 --method rand36", "--method rand"}) {
    SCOPED_TRACE(arguments);
    const TResult refused = Score(input, arguments);
    EXPECT_EQ(refused.Status, 2);
    EXPECT_EQ(refused.Out, "");
    EXPECT_TRUE(refused.Err.starts_with("sf36-score: --")) << refused.Err;
  }
}

namespace {

// A folder of its own with a study of the worked example in `groups`
// (cycled over 30 respondents, or one respondent each), and where its
// scores and its report go.
struct TStudyFiles {
  // Folder here shadows the global one, hence ::Folder in the initializer. Members are initialized
  // in declaration order, so Input, Scored and Report are built from the member Folder.
  fs::path Folder, Input, Scored, Report;
  std::string Study = "site," + Header;
  TStudyFiles(const std::string& name, const std::vector<std::string>& groups, bool cycled)
      : Folder(::Folder / name), Input(Folder / "study.csv"), Scored(Folder / "scored.csv"), Report(Folder / "report.html") {
    fs::create_directories(Folder);
    // Cycled gives 30 rows, taking group k mod the number of groups; otherwise there is one row
    // per group. Each row is group, id k + 1, Example; with {A, A, B} cycled, 20 rows are in A and
    // 10 in B.
    for (std::size_t k = 0; k < (cycled ? 30 : groups.size()); ++k)
      Study += groups[k % groups.size()] + "," + std::to_string(k + 1) + "," + Example + "\n";
    WriteFile(Input, Study);
  }
  // The study scored with `arguments` stops with status 2, no output and `message`.
  void ExpectRefused(const std::string& arguments, const std::string& message) const {
    // The study file goes last, after the arguments, and standard input stays empty.
    const TResult refused = Score("", arguments + " " + Input.string());
    EXPECT_EQ(refused.Status, 2);
    EXPECT_EQ(refused.Out, "");
    EXPECT_NE(refused.Err.find(message), std::string::npos) << refused.Err;
  }
};

}  // namespace

TEST(Sf36Score, TheReportBesideTheScores) {
  const TStudyFiles files("report", {"A", "A", "B"}, true);
  const fs::path &folder = files.Folder, &input = files.Input, &scored = files.Scored, &report = files.Report;
  const TResult plain = Score("", input.string());
  EXPECT_EQ(plain.Status, 0);
  // The scores as without the report, and the report beside them.
  EXPECT_EQ(Score("", "-o " + scored.string() + " --report " + report.string() + " --language en " + input.string()),
            (TResult{0, "", ""}));
  // With the report beside them, the scores file must equal the plain run's output, and the run
  // must print nothing.
  EXPECT_EQ(ReadFile(scored), plain.Out);
  const std::string page = ReadFile(report);
  EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html lang=\"en\">")) << page.substr(0, 100);
  EXPECT_NE(page.find("<tr><th scope=\"row\">Respondents</th><td>30</td></tr>"), std::string::npos);
  // The report alone; grouped, in Russian.
  fs::remove(report);
  // Here the scores go to the null device, so only the report is kept.
  EXPECT_EQ(Score("", "-o " + NullDevice() + " --report=" + report.string() + " --by site --language ru " + input.string()),
            (TResult{0, "", ""}));
  const std::string grouped = ReadFile(report);
  EXPECT_NE(grouped.find("<caption>Группа: A</caption>"), std::string::npos);
  EXPECT_NE(grouped.find("<caption>Группа: B</caption>"), std::string::npos);
  // In Russian, the group means use a decimal comma and one decimal.
  EXPECT_NE(grouped.find("<tr data-stat=\"mean\"><th scope=\"row\">Среднее</th><td>95,0</td><td>100,0</td><td>61,0</td>"),
            std::string::npos);
  // Only study.csv, scored.csv and report.html: no file left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);
  // The other scorings' scales and summaries, named as the output names them.
  for (const auto& [options, shown, absent] :
       {std::tuple{"--sf12", "data-measure=\"PCS12\"", "RAND_"}, std::tuple{"--method rand36", "data-measure=\"RAND_PAIN\"", "data-measure=\"PCS\""}}) {
    // Each other scoring's measures must appear in the report, and the columns it does not give
    // must not.
    SCOPED_TRACE(options);
    EXPECT_EQ(Score("", std::string(options) + " -o " + NullDevice() + " --report " + report.string() + " " + input.string()).Status, 0);
    const std::string other = ReadFile(report);
    EXPECT_NE(other.find(shown), std::string::npos);
    EXPECT_EQ(other.find(absent), std::string::npos);
  }
}

TEST(Sf36Score, AReportThatCannotBeWrittenIsRefusedFirst) {
  std::vector<std::string> groups;
  // to_string, then a leading g: g1 … g13, one respondent each.
  for (int group = 1; group <= 13; ++group) groups.push_back(std::to_string(group).insert(0, 1, 'g'));
  const TStudyFiles files("refused", groups, false);
  const fs::path &folder = files.Folder, &input = files.Input, &scored = files.Scored, &report = files.Report;
  const std::string& study = files.Study;
  WriteFile(scored, "as it was\n");
  WriteFile(report, "as it was\n");
  const struct {
    const char* Name;
    std::string Arguments, Message;
  } cases[] = {
      {"onto the input", "--report " + input.string(), "--report " + input.string() + " is the input: it would be overwritten"},
      {"onto -o's file", "-o " + report.string() + " --report " + report.string(),
       "--report " + report.string() + " is -o's file too: give each its own"},
      {"into no folder", "--report " + (folder / "none" / "r.html").string(), "cannot write beside "},
      {"a column the header lacks", "-o " + scored.string() + " --report " + report.string() + " --by clinic",
       "no column \"clinic\" for --by: name a column of the header"},
      {"a 13th group", "-o " + scored.string() + " --report " + report.string() + " --by site",
       "column \"site\" holds a 13th group, \"g13\": --by takes 12 groups at the most"},
      {"--by alone", "--by site", "--by goes with --report FILE"},
      {"another language", "--report " + report.string() + " --language de", "--language takes ru or en"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    files.ExpectRefused(c.Arguments, c.Message);
    EXPECT_EQ(ReadFile(scored), "as it was\n");
    EXPECT_EQ(ReadFile(report), "as it was\n");
    EXPECT_EQ(ReadFile(input), study);
    // After each refusal the scores, report and input must hold what they held, and the folder
    // must still hold three files, so nothing was written.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);
  }
}

TEST(Sf36Score, VisitOptionsThatCannotBeUsedAreRefusedFirst) {
  // Respondents 1, 2 and 3 in sites A, B and A.
  const TStudyFiles files("visits-refused", {"A", "B", "A"}, false);
  const fs::path &folder = files.Folder, &input = files.Input, &scored = files.Scored, &report = files.Report;
  const fs::path changes = folder / "changes.csv";
  WriteFile(scored, "as it was\n");
  WriteFile(report, "as it was\n");
  WriteFile(changes, "as it was\n");
  // Adds -o and --changes, so each refusal has files that it must leave alone; the folder must
  // still hold four.
  const std::string out = " -o " + scored.string() + " --changes " + changes.string() + " ";
  const struct {
    const char* Name;
    std::string Arguments, Message;
  } cases[] = {
      {"--visit without --id", "--visit site", "--visit goes with --id COLUMN, the respondent's column"},
      {"--visit-order without --id", "--visit-order A,B", "--visit-order goes with --id COLUMN"},
      {"--changes without --id", "--changes " + changes.string(), "--changes goes with --id COLUMN"},
      {"--mcid without --id", "--mcid 5", "--mcid goes with --id COLUMN"},
      {"--reliability without --id", "--reliability PF=0.9", "--reliability goes with --id COLUMN"},
      {"an id column the header lacks", "--id patient" + out, "no column \"patient\" for --id: name a column of the header"},
      {"a visit column the header lacks", "--id id --visit when" + out,
       "no column \"when\" for --visit: name a column of the header"},
      {"a threshold of nought", "--id id --mcid 0" + out,
       "--mcid takes a positive number of points, or NAME=POINTS,... (PF=10,PCS=3): not \"0\""},
      {"a threshold not a number", "--id id --mcid PF=ten" + out, "--mcid takes a positive number of points, or "
                                                                  "NAME=POINTS,... (PF=10,PCS=3): not \"PF=ten\""},
      {"a negative threshold", "--id id --mcid PF=-3" + out, "not \"PF=-3\""},
      {"r of one", "--id id --reliability PF=1" + out, "--reliability takes NAME=R,... with 0 < R < 1 (PF=0.93): not \"PF=1\""},
      {"r of nought", "--id id --reliability RP=0,PF=0.9" + out, "not \"RP=0\""},
      {"r without a measure", "--id id --reliability 0.9" + out, "not \"0.9\""},
      {"a measure the run lacks", "--id id --mcid PCS12=3" + out,
       "--mcid names PCS12, a measure this run does not give: it gives PF, RP, BP, GH, VT, SF, RE, MH, PCS, MCS"},
      {"a standard measure under RAND", "--method rand36 --id id --reliability PF=0.9" + out,
       "--reliability names PF, a measure this run does not give: it gives RAND_PF, RAND_RP, RAND_RE, RAND_EF, "
       "RAND_EWB, RAND_SF, RAND_PAIN, RAND_GH"},
      {"an empty label", "--id id --visit site --visit-order A,,B" + out,
       "--visit-order takes the visit labels in order, A,B,...: not \"A,,B\""},
      {"labels without their order", "--id id --visit site" + out,
       "the visit values are labels, which say nothing of their order: name them all in order with "
       "--visit-order A,B,... (the values seen: \"A\", \"B\")"},
      {"a label not in their order", "--id id --visit site --visit-order A" + out,
       "--visit-order does not name the visit values \"B\""},
      {"changes onto the input", "--id id --changes " + input.string(),
       "--changes " + input.string() + " is the input: it would be overwritten"},
      {"changes onto -o's file", "--id id -o " + scored.string() + " --changes " + scored.string(),
       "--changes " + scored.string() + " is -o's file too: give each its own"},
      {"changes onto the report", "--id id --report " + report.string() + " --changes " + report.string(),
       "--changes " + report.string() + " is --report's file too: give each its own"},
      {"--patient without --report", "--id id --patient 1" + out, "--patient goes with --report FILE"},
      {"--patient without --id", "--report " + report.string() + " --patient 1", "--patient goes with --id COLUMN"},
      {"an empty --patient", "--id id --report " + report.string() + " --patient \" \"" + out,
       "--patient takes a respondent's id"},
      {"--patient of an id the file lacks", "--id id --report " + report.string() + " --patient nobody" + out,
       "--patient nobody: no respondent of that id in the column \"id\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    files.ExpectRefused(c.Arguments, c.Message);
    for (const fs::path& kept : {scored, report, changes}) EXPECT_EQ(ReadFile(kept), "as it was\n");
    EXPECT_EQ(ReadFile(input), files.Study);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 4);
  }
}

TEST(Sf36Score, EachFollowUpsChangeSinceTheBaseline) {
  const fs::path folder = Folder / "visits";
  fs::create_directories(folder);
  // Two respondents, the second's visits out of order and one of them twice:
  // the later row of the two is taken. Best is 100 on every scale, Example 95, 100, 61, 77, 60, 62.5, 66.67, 80.
  std::string study = "id,visit," + Join(Items()) + "\n" + "7,01.02.2024," + Example + "\n" +
                      " 9 ,2024-03-01T10:00," + Example + "\n" + "7,2024-03-02," + Best + "\n" + "9,2024-01-01," +
                      Best + "\n" + "9,2024-03-01 10:00," + Best + "\n" + ",2024-01-01," + Best + "\n";
  // Every comma becomes a semicolon, so the changes come back with decimal commas. Respondent 9's
  // id is padded with blanks yet still meets 9, and its two March rows, the same moment written
  // two ways, count as one visit with the later row taken. The row without an id gives no line.
  std::replace(study.begin(), study.end(), ',', ';');
  const fs::path input = folder / "study.csv", changes = folder / "changes.csv";
  WriteFile(input, study);
  // Thresholds and r are given per measure. 01.02.2024 reads day first, as the 30 days to
  // 2024-03-02 show (2024's February has 29 days).
  const TResult run = Score("", "-o " + NullDevice() + " --id id --visit visit --mcid PF=5,RP=0.5 --reliability "
                                "PCS=0.9 --changes " + changes.string() + " " + input.string());
  EXPECT_EQ(run, (TResult{0, "", ""}));
  const std::string got = ReadFile(changes);
  const std::string head = got.substr(0, got.find('\n'));
  EXPECT_TRUE(head.starts_with("id;baseline_visit;followup_visit;days;PF_baseline;PF_followup;PF_change;PF_mcid;"
                               "PF_reliable;RP_baseline;"))
      << head;
  EXPECT_TRUE(head.ends_with(";MCS_baseline;MCS_followup;MCS_change;MCS_mcid;MCS_reliable")) << head;
  // Respondent 7 from Example to Best: PF by 5 points, at its threshold; RP unchanged.
  EXPECT_NE(got.find("\n7;01.02.2024;2024-03-02;30;95,00;100,00;5,00;1;"), std::string::npos) << got;
  // PF's change of exactly 5 sets its flag to 1, so reaching the threshold counts; RP's 0 leaves
  // it at 0.
  EXPECT_NE(got.find(";100,00;100,00;0,00;0;"), std::string::npos) << got;
  // Respondent 9 from Best (1 January) to Best again (the later of the two rows of 1 March).
  EXPECT_NE(got.find("\n9;2024-01-01;2024-03-01 10:00;60;100,00;100,00;0,00;0;"), std::string::npos) << got;
  // The header and one line per respondent with a follow-up.
  EXPECT_EQ(std::count(got.begin(), got.end(), '\n'), 3);
}

namespace {

// The header `names` with an id column first, scoring the worked example as a Q-named header does.
void ScoresAsQNamed(const std::vector<std::string>& names, const std::string& arguments = "") {
  // Any header passed here must score and come back as a Q-named header does.
  const std::string header = "id," + Join(names);
  SCOPED_TRACE(header + " " + arguments);
  EXPECT_EQ(Score(header + "\n8," + Example + "\n", arguments),
            (TResult{0, header + Added + "8," + Example + "," + ExampleScores + "0,\n", ""}));
}

// A shell's quoting of one argument.
std::string ShellQuoted(const std::string& text) { return "'" + text + "'"; }

}  // namespace

TEST(Sf36Score, NamingsOfWebPlatformsAndOtherScorers) {
  const std::vector<std::string> padded = {
      "GH01", "HT",   "PF01", "PF02", "PF03", "PF04", "PF05", "PF06", "PF07", "PF08", "PF09", "PF10",
      "RP01", "RP02", "RP03", "RP04", "RE01", "RE02", "RE03", "SF01", "BP01", "BP02", "VT01", "MH01",
      "MH02", "MH03", "VT02", "MH04", "VT03", "MH05", "VT04", "SF02", "GH02", "GH03", "GH04", "GH05"};
  std::vector<std::string> lower;
  // Adding 32 to an ASCII capital gives its lowercase, so only the first letter changes: GH01
  // becomes gH01.
  for (const std::string& name : padded) lower.push_back(std::string(1, static_cast<char>(name[0] + 32)) + name.substr(1));
  // Prefixes before the form's numbering or item numbers, zero-padded scale names, and their
  // copies with a lowercase first letter.
  for (const auto& names : {FormNames("sf36_q", Latin), FormNames("SF36.Q", Latin), FormNames("sf_q", Latin),
                            FormNames("sf36_", Cyrillic), Items("sf"), Items("SF"), Items("sf36_"), Items("item_"),
                            padded, lower})
    ScoresAsQNamed(names);
}

TEST(Sf36Score, ItemsNamedOnTheCommandLine) {
  // A naming no rule knows: a blank inside the name, Cyrillic, item 2 left out.
  std::vector<std::string> names, listed;
  for (int item = 1; item <= 36; ++item) {
    if (item != 2) names.push_back("Ответ " + std::to_string(item));
    // listed keeps all 36 places, an empty one for item 2, in lowercase where the header
    // capitalizes; the two still match.
    listed.push_back(item == 2 ? "" : "ответ " + std::to_string(item));
  }
  const std::string header = "id," + Join(names);
  // WithCell leaves item 2 empty; erasing the character after the first comma drops that empty
  // cell, so 35 codes remain.
  const std::string codes = WithCell(Example, 2, "").erase(Example.find(',') + 1, 1);
  const std::string input = header + "\n8," + codes + "\n";
  const std::string scored = header + Added + "8," + codes + "," + ExampleScores + "0,\n";
  // No naming rule knows these names, so the run stops with status 2.
  EXPECT_EQ(Score(input).Status, 2);
  // Quoted for the shell, since the names hold blanks.
  EXPECT_EQ(Score(input, ShellQuoted("--items=" + Join(listed))), (TResult{0, scored, ""}));
  // One a line, as a text editor on Windows saves it: a byte-order mark, CRLF.
  const fs::path list = Folder / "items.txt";
  // One name a line, with a byte-order mark and CRLF, item 2's line left empty.
  WriteFile(list, "\xEF\xBB\xBF" + Join(listed, "\r\n") + "\r\n");
  EXPECT_EQ(Score(input, "--items @" + list.string()), (TResult{0, scored, ""}));
  // In Windows-1251, as Notepad may keep it.
  WriteFile(list, Cp1251(Join(listed, "\n")));
  // The same list in Windows-1251, with LF line ends.
  EXPECT_EQ(Score(input, "--items=@" + list.string()), (TResult{0, scored, ""}));

  listed.pop_back();
  // One name short: refused, and nothing is written.
  EXPECT_EQ(Score(input, ShellQuoted("--items=" + Join(listed))),
            (TResult{2, "", "stdin:1: --items gives 35 names: it takes 36, in the form's order, an empty one for an item "
                            "the file lacks\n"}));
  EXPECT_EQ(Score(input, "--items @/nonexistent/items.txt"),
            (TResult{2, "", "sf36-score: --items @FILE: cannot read /nonexistent/items.txt: No such file or directory "
                            "(see sf36-score --help)\n"}));
  EXPECT_EQ(Score(input, "--items="),
            (TResult{2, "", "sf36-score: --items takes 36 names, comma-separated, or @FILE (see sf36-score --help)\n"}));
}

TEST(Sf36Score, ANamingThatFitsNothingShowsWhatLookedLikeItemsAndItems) {
  // Item 2 is left out of the missing list, since it may be absent. score2 and x3a end like item
  // names and are shown as such.
  EXPECT_EQ(Score("id,age,score2,x3a\n1,40,5,3\n"),
            (TResult{2, "",
                     "stdin:1: no column for item 1 (GH1), 3 (PF01), 4 (PF02), 5 (PF03), 6 (PF04), 7 (PF05), 8 (PF06), "
                     "9 (PF07), 10 (PF08), 11 (PF09), 12 (PF10), 13 (RP1), 14 (RP2), 15 (RP3), 16 (RP4), 17 (RE1), 18 "
                     "(RE2), 19 (RE3), 20 (SF1), 21 (BP1), 22 (BP2), 23 (VT1), 24 (MH1), 25 (MH2), 26 (MH3), 27 (VT2), 28 "
                     "(MH4), 29 (VT3), 30 (MH5), 31 (VT4), 32 (SF2), 33 (GH2), 34 (GH3), 35 (GH4), 36 (GH5)\n"
                     "stdin:1: no column of the header names an item\n"
                     "stdin:1: names seen: \"id\", \"age\", \"score2\", \"x3a\"\n" +
                         AcceptedNames +
                         "stdin:1: columns whose names end as an item's: \"score2\", \"x3a\"\n"
                         "stdin:1: also accepted: any of those behind a prefix of letters, digits, _, . or - that is "
                         "the same for all 36 (sf36_q3a, SF36.Q3a, sf_q3a, sf36_3a; sf1 ... sf36, sf36_1 ... "
                         "sf36_36), and the scale item names zero-padded for every scale (GH01-GH05, RP01-RP04, "
                         "RE01-RE03, SF01, SF02, BP01, BP02, VT01-VT04, MH01-MH05)\n"
                         "stdin:1: to name the items yourself, give --items A,B,... (36 names in the form's order, an "
                         "empty one for an item the file lacks: --items GH1,,PF1,...) or --items @FILE (a file of the "
                         "36 names, one a line)\n"}));
}

TEST(Sf36Score, LabelRowsAreCopiedAndNotScored) {
  // A web platform's export: the names, the question texts, then its own ids of the questions.
  std::vector<std::string> texts = {"Код"}, ids = {"\"{\"\"ImportId\"\":\"\"id\"\"}\""};
  // The question texts hold commas and are quoted; the platform ids are JSON objects whose quotes
  // are doubled inside quoted cells.
  for (int item = 1; item <= 36; ++item) {
    texts.push_back("\"Вопрос " + std::to_string(item) + ", текст\"");
    ids.push_back("\"{\"\"ImportId\"\":\"\"QID" + std::to_string(item) + "\"\"}\"");
  }
  const std::string labels =
      ",\"SF-36 PF (standard scoring): Physical Functioning, 0-100\",\"SF-36 RP (standard scoring): Role-Physical, "
      "0-100\",\"SF-36 BP (standard scoring): Bodily Pain, 0-100\",\"SF-36 GH (standard scoring): General Health, "
      "0-100\",\"SF-36 VT (standard scoring): Vitality, 0-100\",\"SF-36 SF (standard scoring): Social Functioning, "
      "0-100\",\"SF-36 RE (standard scoring): Role-Emotional, 0-100\",\"SF-36 MH (standard scoring): Mental Health, "
      "0-100\",\"SF-36 PCS (1990 US norms): Physical Component Summary, mean 50, SD 10\",\"SF-36 MCS (1990 US norms): "
      "Mental Component Summary, mean 50, SD 10\",\"Scored items missing or invalid, 0-35\",Problems reported\n";
  const std::string rows = "8," + Example + "\n9," + WithCell(Best, 1, "7") + "\n";
  const std::string scoredRows = "8," + Example + "," + ExampleScores + "0,\n9," + WithCell(Best, 1, "7") + "," +
                                 BestScores + "1,Q1: '7' is not one of 1-5\n";
  const std::string input = Header + Join(texts) + "\n" + Join(ids) + "\n" + rows;
  EXPECT_EQ(Score(input, "--label-rows 2"),
            (TResult{1, OutHeader + Join(texts) + labels + Join(ids) + labels + scoredRows,
                     "stdin:5: Q1: '7' is not one of 1-5\n"}));
  // Not counted as respondents by the report either.
  const fs::path report = Folder / "label-rows.html";
  EXPECT_EQ(Score(input, "--label-rows=2 -o " + NullDevice() + " --report " + report.string() + " --language en").Status, 1);
  // The report counts only respondents 8 and 9.
  EXPECT_NE(ReadFile(report).find("<tr><th scope=\"row\">Respondents</th><td>2</td></tr>"), std::string::npos);

  // Without the option, the first line's message suggests it; one row fewer, one more.
  const TResult unlabelled = Score(input);
  EXPECT_EQ(unlabelled.Status, 1);
  EXPECT_TRUE(unlabelled.Err.starts_with("stdin:2: every item cell holds text and none a number: if this is a row "
                                         "of labels, --label-rows 1 copies it as it is\nstdin:2: Q1: 'Вопрос 1, "
                                         "текст' is not one of 1-5\n"))
      << unlabelled.Err;
  EXPECT_TRUE(Score(input, "--label-rows 1").Err.starts_with(
      "stdin:3: every item cell holds text and none a number: if this is a row of labels, --label-rows 2 copies it as "
      "it is\n"));
  // A row of text but for one number, or with an empty cell, is a respondent's.
  for (const std::string cell : {"3", ""}) {
    std::vector<std::string> almost = texts;
    // Index 0 is the id column, so index 20 is item 20. One number, or one empty cell, makes the
    // row a respondent's, and no hint appears.
    almost[20] = cell;
    const TResult respondent = Score(Header + Join(almost) + "\n" + rows);
    EXPECT_EQ(respondent.Err.find("--label-rows"), std::string::npos) << respondent.Err;
  }
  // Above 1000 is refused as an option fault.
  EXPECT_EQ(Score(input, "--label-rows 1001"),
            (TResult{2, "", "sf36-score: --label-rows takes a whole number 0 to 1000 (see sf36-score --help)\n"}));
}

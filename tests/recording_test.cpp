// The window started with --record FILE, driven by real key events: the
// respondent's code on a screen of its own, then the 36 screens unchanged,
// then the row in FILE and the line on the results that says so.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "questionnaire/recording.h"
#include "questionnaire/sequencer.h"
#include "tests/independent_scorer.h"
#include "tests/program.h"
#include "toolkit/qt/widgets.h"

namespace fs = std::filesystem;

namespace {

void Key(Qt::Key key) { QTest::keyClick(WidgetOf(Form1)->windowHandle(), key); }

// Text typed into the focused field, key by key, Cyrillic too.
void TypeText(const QString& text) {
  for (QChar c : text) {
    const QString one(c);
    if (c.unicode() < 0x80)
      QTest::keyClicks(QApplication::focusWidget(), one);
    else
      QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, one, Qt::NoModifier);
  }
}

void ClearField() {
  auto* edit = static_cast<QLineEdit*>(WidgetOf(Form1->Edit1));
  while (!edit->text().isEmpty()) QTest::keyClick(edit, Qt::Key_Backspace);
}

bool NextShown() { return WidgetOf(Form1->Button1)->isVisible(); }

QString Line4() { return static_cast<QLabel*>(WidgetOf(Form1->Label4))->text(); }

fs::path Folder() {
  const fs::path folder = fs::temp_directory_path() / ("sf36-recording-" + std::to_string(getpid()));
  fs::create_directories(folder);
  return folder;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> Split(const std::string& line, char delimiter) {
  std::vector<std::string> cells(1);
  for (char c : line) {
    if (c == delimiter) cells.emplace_back();
    else cells.back() += c;
  }
  return cells;
}

// The worked example's figure as the record writes it: two decimals after a comma.
std::string Figure(const ExactScore& score) {
  const long hundredths = (score.Numerator * 100 * 2 + score.Denominator) / (2 * score.Denominator);
  std::string text = std::to_string(hundredths / 100);
  text += ',';
  text += static_cast<char>('0' + hundredths % 100 / 10);
  text += static_cast<char>('0' + hundredths % 10);
  return text;
}

void AnswerByKeys() {
  for (int code : ExampleAnswers) {
    Key(static_cast<Qt::Key>(Qt::Key_0 + code));
    Key(Qt::Key_Return);
  }
}

}  // namespace

TEST(Recording, TheCodeFirstThenTheInterviewThenItsRow) {
  const fs::path file = Folder() / "study.csv";
  fs::remove(file);
  StartRecording(file.string());
  StartProgram();
  // The code's screen: its label in the question frame, the field focused, no answers.
  EXPECT_EQ(QApplication::focusWidget(), WidgetOf(Form1->Edit1));
  EXPECT_EQ(Utf(Form1->L1->Caption()), QString::fromUtf8("Код участника"));
  EXPECT_FALSE(WidgetOf(Form1->RG1)->isVisible());
  EXPECT_FALSE(NextShown());
  EXPECT_FALSE(Line4().isEmpty()) << "an empty field says what a code is";
  Key(Qt::Key_Return);  // a hidden Next takes no key
  EXPECT_EQ(Step, 0);
  TypeText("P-017");
  ASSERT_TRUE(NextShown());
  EXPECT_TRUE(Line4().isEmpty());
  EXPECT_FALSE(fs::exists(file)) << "nothing is written before the interview is complete";
  Key(Qt::Key_Return);
  ASSERT_EQ(Step, 1);
  EXPECT_FALSE(WidgetOf(Form1->Edit1)->isVisible());
  EXPECT_TRUE(WidgetOf(Form1->RG1)->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), ShownAnswers().at(0)) << "question 1 as without recording";

  AnswerByKeys();
  ASSERT_EQ(Step, 12);
  EXPECT_EQ(Line4(), QString::fromUtf8("Сохранено: участник P-017, study.csv"));
  EXPECT_TRUE(WidgetOf(Form1->Label4)->isVisible());
  // Below the memo, which keeps its place and size.
  EXPECT_GE(Form1->Label4->Top(), Form1->Memo1->Top() + Form1->Memo1->Height());
  EXPECT_EQ(Form1->Memo1->Top(), 30);
  EXPECT_EQ(Form1->Memo1->Height(), 185);
  EXPECT_LE(Form1->Label4->Top() + Form1->Label4->Height(), Form1->ClientHeight());

  const std::string bytes = Read(file);
  ASSERT_TRUE(bytes.starts_with("\xEF\xBB\xBF"));
  std::vector<std::string> lines;
  std::istringstream in(bytes.substr(3));
  for (std::string line; std::getline(in, line);) {
    ASSERT_TRUE(line.ends_with('\r')) << "CRLF line breaks";
    lines.push_back(line.substr(0, line.size() - 1));
  }
  ASSERT_EQ(lines.size(), 2u);
  std::string header = "code;started;finished";
  for (int item = 1; item <= 36; ++item) {
    header += ";Q";
    header += std::to_string(item);
  }
  header += ";PF;RP;BP;GH;VT;SF;RE;MH;PCS;MCS;items_missing;problems;complete";
  EXPECT_EQ(lines[0], header);
  const std::vector<std::string> row = Split(lines[1], ';');
  ASSERT_EQ(row.size(), 3u + 36u + 13u);
  EXPECT_EQ(row[0], "P-017");
  const std::regex moment(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)");
  EXPECT_TRUE(std::regex_match(row[1], moment)) << row[1];
  EXPECT_TRUE(std::regex_match(row[2], moment)) << row[2];
  EXPECT_LE(row[1], row[2]);
  for (int item = 1; item <= 36; ++item)
    EXPECT_EQ(row[static_cast<std::size_t>(2 + item)], std::to_string(ExampleAnswers[static_cast<std::size_t>(item - 1)]));
  // PF RP BP GH VT SF RE MH, against the scores worked out independently (GH PF RP RE SF BP VT MH).
  const auto exact = ScoreIndependently(Responses);
  const std::size_t scales = 39;
  for (auto [column, scale] : {std::pair{0, 1}, {1, 2}, {2, 5}, {3, 0}, {4, 6}, {5, 4}, {6, 3}, {7, 7}})
    EXPECT_EQ(row[scales + static_cast<std::size_t>(column)], Figure(exact[static_cast<std::size_t>(scale)]));
  EXPECT_EQ(row[scales + 8], "52,81");  // PCS, as sf36-score gives it for these answers
  EXPECT_EQ(row[scales + 9], "45,64");  // MCS
  EXPECT_EQ(row[scales + 10], "0");
  EXPECT_EQ(row[scales + 11], "");
  EXPECT_EQ(row[scales + 12], "1") << "the last column, never empty";

  struct stat status {};
  ASSERT_EQ(stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0007, 0u) << "health data: no access for others";
}

TEST(Recording, OnlyACodeASpreadsheetReadsAsTextShowsNext) {
  StartRecording((Folder() / "codes.csv").string());
  StartProgram();
  struct TCase {
    const char* Code;
    bool Valid;
  };
  const TCase cases[] = {
      {"P-017", true},       {"a", true},          {"пациент_7", true},      {"Ёж.2/б", true},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ123456", true},  {"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567", false},
      {"123", false},        {"12.05", false},     {"2026/12/17", false},    {"1-2", false},
      {"=A1", false},        {"+A", false},        {"@A", false},            {"-A", false},
      {"P 17", false},       {"P;17", false},      {"P,17", false},          {"\"P\"", false},
      {"ї1", false},         {"Ω1", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Code);
    ClearField();
    TypeText(QString::fromUtf8(c.Code));
    EXPECT_EQ(NextShown(), c.Valid);
    EXPECT_EQ(Line4().isEmpty(), c.Valid) << "a short line says why";
    if (c.Valid) continue;
    Key(Qt::Key_Return);
    EXPECT_EQ(Step, 0) << "Enter presses only a shown Next";
  }
}

// The study file cannot be written: the results say so and why, and as the
// window closes the row goes to the program's own file in the user's documents.
TEST(Recording, AFileThatCannotBeWrittenKeepsTheRowInTheDocuments) {
  const fs::path folder = Folder();
  const fs::path documents = folder / "home" / "Documents";
  fs::create_directories(documents);
  setenv("HOME", (folder / "home").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (folder / "home" / ".config").c_str(), 1);
  const fs::path file = folder / "missing" / "study.csv";
  StartRecording(file.string());
  StartProgram();
  TypeText("B-2");
  Key(Qt::Key_Return);
  AnswerByKeys();
  ASSERT_EQ(Step, 12);
  EXPECT_TRUE(Line4().startsWith(QString::fromUtf8("НЕ сохранено: участник B-2, study.csv"))) << Line4().toStdString();

  QString told;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    told = box->text();
    box->accept();
  });
  WidgetOf(Form1)->close();
  EXPECT_TRUE(told.contains(QString::fromUtf8("sf36-unsaved.csv"))) << told.toStdString();
  const std::string kept = Read(documents / "sf36-unsaved.csv");
  EXPECT_NE(kept.find("\r\nB-2;"), std::string::npos) << kept;
  EXPECT_FALSE(fs::exists(file));
}

// A study file of a long Cyrillic name, saved or not: the results' line
// keeps the name's start and its extension, gives up its middle, and shows
// whole within its label, as Qt lays the label out.
class RecordingLongName : public testing::TestWithParam<bool> {};

TEST_P(RecordingLongName, TheSavedLineShowsWhole) {
  const bool saved = GetParam();
  const fs::path folder = Folder();
  setenv("HOME", (folder / "home").c_str(), 1);
  QString name;
  while (name.size() < 116) name += QString::fromUtf8("Исследование_качества_жизни_");
  name = name.left(116) + ".csv";
  const fs::path file = (saved ? folder : folder / "missing") / fs::path(name.toStdString());
  StartRecording(file.string());
  StartProgram();
  TypeText("P-1");
  Key(Qt::Key_Return);
  AnswerByKeys();
  ASSERT_EQ(Step, 12);
  ASSERT_EQ(fs::exists(file), saved);
  const QString line = Line4();
  const QString start = QString::fromUtf8(saved ? "Сохранено: участник P-1, " : "НЕ сохранено: участник P-1, ");
  ASSERT_TRUE(line.startsWith(start + name.left(8))) << line.toStdString();
  const QString shown = saved ? line.mid(start.size()) : line.mid(start.size()).section(':', 0, 0);
  // The name's start, then its end with the extension, the middle left out.
  const QStringList parts = shown.split(QString::fromUtf8("…"));
  ASSERT_EQ(parts.size(), 2) << shown.toStdString();
  EXPECT_TRUE(name.startsWith(parts[0]) && parts[0].size() >= 8) << shown.toStdString();
  EXPECT_TRUE(name.endsWith(parts[1]) && parts[1].endsWith(".csv")) << shown.toStdString();
  if (!saved) {
    EXPECT_TRUE(line.endsWith(QString::fromUtf8("Попытка повторится при закрытии окна."))) << line.toStdString();
  }

  auto* label = static_cast<QLabel*>(WidgetOf(Form1->Label4));
  EXPECT_TRUE(label->isVisible());
  EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "the line is cut at the bottom";
  for (const QString& word : line.split(' '))
    EXPECT_LE(label->fontMetrics().horizontalAdvance(word), label->width()) << "cut at the side: " << word.toStdString();
  EXPECT_LE(Form1->Label4->Top() + Form1->Label4->Height(), Form1->ClientHeight());
  if (!saved) {
    // The row is kept elsewhere as the window closes; the message is answered.
    QTimer::singleShot(0, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
    WidgetOf(Form1)->close();
  }
}

INSTANTIATE_TEST_SUITE_P(SavedOrNot, RecordingLongName, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Saved" : "NotSaved"; });

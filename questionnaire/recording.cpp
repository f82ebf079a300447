/*
 * Carries an interview into the study file. The code screen checks and stores the respondent's
 * code, SaveInterview appends the finished row once, ShowSaved reports that outcome on the results
 * screen, and SaveBeforeClosing retries a failed row as the window closes. File, Record and
 * Outcome are shared by all of these. An empty File turns recording off, and Outcome stays empty
 * until SaveInterview runs, which is why ShowSaved and SaveBeforeClosing do nothing before then.
 * On closing, the fallback goes from the study file, to a file in the user's documents, to a
 * message listing the code and answers.
 */
#include "questionnaire/recording.h"

#include <ctime>
#include <optional>

#include "app/form1.h"
#include "platform/system.h"
#include "questionnaire/respondent_code.h"
#include "record/record_file.h"
#include "record/record_time.h"
#include "scoring/items.h"
#include "scoring/responses.h"
#include "text/text_encoding.h"
#include "toolkit/application.h"
#include "toolkit/short_string.h"

namespace {

std::string File;  // UTF-8
TInterviewRecord Record;
std::optional<TRecordOutcome> Outcome;  // of the last try, once the interview is complete

constexpr WindowText CodeLabel = Ansi(u8"Код участника");
constexpr WindowText Saved = Ansi(u8"Сохранено: участник ");
constexpr WindowText NotSaved = Ansi(u8"НЕ сохранено: участник ");
constexpr WindowText TriedAgain = Ansi(u8". Попытка повторится при закрытии окна.");
constexpr WindowText CannotOpen = Ansi(u8"файл не открывается");
constexpr WindowText Locked = Ansi(u8"файл занят другой программой дольше 5 секунд");
constexpr WindowText Foreign = Ansi(u8"это не файл записей анкеты, в него ничего не добавлено");
constexpr WindowText CannotWrite = Ansi(u8"запись в файл не удалась");
constexpr WindowText CannotFlush = Ansi(u8"запись не дошла до диска");
constexpr WindowText SavedOnClosing = Ansi(u8"Интервью сохранено при закрытии окна: участник ");
constexpr WindowText KeptInstead = Ansi(u8"Интервью НЕ сохранено в файле исследования: ");
constexpr WindowText KeptIn = Ansi(u8"Оно сохранено в файле ");
constexpr WindowText MoveIt = Ansi(u8"; перенесите его оттуда.");
constexpr WindowText Lost = Ansi(u8"Интервью НЕ сохранено ни в файле исследования, ни в папке документов. "
                                 u8"Перепишите код и ответы:");
constexpr WindowText CodeIs = Ansi(u8"Код: ");
constexpr WindowText AnswersAre = Ansi(u8"Ответы 1-36: ");
// The program's own file in the user's documents, for rows the study file would not take.
constexpr std::string_view KeptFileName = "sf36-unsaved.csv";

std::string Now() { return RecordTime(std::time(nullptr)); }

// The file's name alone, as the window shows it.
std::string ShownName(const std::string& path) {
  // Either kind of slash counts, so the last component is found whichever style the path uses. A
  // path with no slash is taken as the name itself.
  const std::size_t slash = path.find_last_of("/\\");
  return Utf8ToCp1251(slash == std::string::npos ? path : path.substr(slash + 1));
}

constexpr WindowText Ellipsis = Ansi(u8"…");

// The name but its extension.
std::size_t StemLength(const std::string& name) {
  // A dot at position 0 does not start an extension, so such a name, like a name with no dot,
  // counts whole as its stem.
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name.size() : dot;
}

// The name with its stem cut to `keep` characters by leaving out its middle.
std::string Elided(const std::string& name, std::size_t keep) {
  const std::size_t stem = StemLength(name);
  // Keeps the first (keep+1)/2 characters of the stem and the last keep/2, then the extension. For
  // example, "abcdefgh.csv" has a stem of 8; with keep 5 this gives "abc", the ellipsis, then
  // substr(6), which is "gh.csv".
  return name.substr(0, (keep + 1) / 2) + std::string(Ellipsis.View()) + name.substr(stem - keep / 2);
}

// The code is held as UTF-8 and converted back to Windows-1251 for the window, the same as the
// name.
std::string Respondent(const std::string& name) { return Utf8ToCp1251(Record.Code) + ", " + name; }

std::string Respondent() { return Respondent(ShownName(File)); }

std::string Why(const TRecordOutcome& outcome) {
  std::string why;
  switch (outcome.Failure) {
    case TRecordFailure::None: break;
    case TRecordFailure::Open: why = CannotOpen.View(); break;
    // Locked and Foreign return at once, without the detail in parentheses that the other failures
    // append.
    case TRecordFailure::Locked: return std::string(Locked.View());
    case TRecordFailure::Foreign: return std::string(Foreign.View());
    case TRecordFailure::Write: why = CannotWrite.View(); break;
    case TRecordFailure::Flush: why = CannotFlush.View(); break;
  }
  if (!outcome.Detail.empty()) why += " (" + Utf8ToCp1251(outcome.Detail) + ")";
  return why;
}

std::string Answers() {
  std::string answers;
  for (int item = 1; item <= ItemCount; ++item) {
    if (item > 1) answers += ' ';
    // Each item becomes one character, with 0 for an unanswered item and blanks between items, so
    // the line can be copied by hand.
    answers += static_cast<char>('0' + ItemCode(Record.Answers, item));
  }
  return answers;
}

}  // namespace

void StartRecording(std::string file) { File = std::move(file); }

bool Recording() { return !File.empty(); }

void ShowCodeScreen() {
  Form1->L1->SetCaption(CodeLabel.View());
  Form1->Box1->SetVisible(true);
  Form1->Label4->SetVisible(true);
  Form1->Edit1->SetVisible(true);
  // Runs the check once so Label4 and Button1 match the box's current text before any keystroke.
  CodeChanged();
  Form1->Edit1->TakeFocus(true);
}

void CodeChanged() {
  const std::string_view problem = RespondentCodeProblem(Form1->Edit1->Text());
  Form1->Label4->SetCaption(problem);
  Form1->Button1->SetVisible(problem.empty());
}

void ConfirmCode() {
  const std::string code = Form1->Edit1->Text();
  // Checks again, so a click cannot confirm a code the label would reject.
  if (!RespondentCodeProblem(code).empty()) return;
  Record.Code = Cp1251ToUtf8(code);
  Record.Started = Now();
  // Started is stamped before the form's own start handler runs, so it comes before question 1
  // appears.
  Form1->Label3Click(Form1);
  Form1->Label4->SetVisible(false);
  Form1->Button1->SetVisible(false);
  Form1->Edit1->SetVisible(false);
  // The keyboard on question 1's first answer, as without recording.
  Form1->RG1->TakeFocus(true);
}

void SaveInterview() {
  if (!Recording()) return;
  Record.Finished = Now();
  // Copies the answers as they stand now. A retry on closing writes this same Record, unchanged.
  Record.Answers = Responses;
  Outcome = AppendRecord(File, Record);
}

std::string SavedLine(const std::string& name) {
  // Precondition: Outcome must be set. ShowSaved checks this before calling.
  if (Outcome->Failure == TRecordFailure::None) return std::string(Saved.View()) + Respondent(name);
  return std::string(NotSaved.View()) + Respondent(name) + ": " + Why(*Outcome) + std::string(TriedAgain.View());
}

void ShowSaved() {
  if (!Outcome) return;
  Form1->Label4->SetBounds(10, 220, 375, 56);
  // A long name gives up its middle, so that the whole line shows.
  const std::string name = ShownName(File);
  std::string text = SavedLine(name);
  // Shortens the stem by one character at a time until Label4 reports that the line fits. When
  // keep reaches 0, the name is just the ellipsis and the extension, and it is shown whether or
  // not it fits.
  for (std::size_t keep = StemLength(name); keep > 0 && !Form1->Label4->Fits(text);)
    text = SavedLine(Elided(name, --keep));
  Form1->Label4->SetCaption(text);
  Form1->Label4->SetVisible(true);
}

void SaveBeforeClosing() {
  // Only a failed first attempt is retried. A successful save, or no completed interview, lets the
  // window close silently.
  if (!Outcome || Outcome->Failure == TRecordFailure::None) return;
  const TRecordOutcome again = AppendRecord(File, Record);
  if (again.Failure == TRecordFailure::None)
    return ShowMessage(std::string(SavedOnClosing.View()) + Respondent() + ".");
  const std::string documents = DocumentsFolder();
  // The separator follows the folder's own style: a backslash if the folder path holds one,
  // otherwise a slash.
  const char separator = documents.find('\\') == std::string::npos ? '/' : '\\';
  // An empty documents path gives no fallback file, so control falls through to the message.
  const std::string kept = documents.empty() ? "" : documents + separator + std::string(KeptFileName);
  if (!kept.empty() && AppendRecord(kept, Record).Failure == TRecordFailure::None)
    return ShowMessage(std::string(KeptInstead.View()) + ShownName(File) + ", " + Why(again) + ". " +
                       std::string(KeptIn.View()) + Utf8ToCp1251(kept) + std::string(MoveIt.View()));
  // Last resort: the code and the answers in item order, shown so they can be written down by
  // hand.
  ShowMessage(std::string(Lost.View()) + "\n" + std::string(CodeIs.View()) + Utf8ToCp1251(Record.Code) + "\n" +
              std::string(AnswersAre.View()) + Answers());
}

// Closing the window is what triggers the retry.
void TForm1::FormClose(TObject* /*Sender*/) { SaveBeforeClosing(); }

// Prints, a line per screen in interview order, the question, the sub-item
// (empty on a single question) and the answers as shown, tab between, in
// UTF-8: what the scripts that drive the real sf36 expect it to tell.
#include <iostream>
#include <string>

#include "questionnaire/content.h"
#include "questionnaire/grouped_questions.h"
#include "tests/screens.h"
#include "toolkit/qt/qt_text.h"

namespace {

std::string Utf8(std::string_view cp1251Text) { return ToQString(cp1251Text).toStdString(); }

}  // namespace

int main() {
  for (const Screen& screen : AllScreens()) {
    std::cout << Utf8(QuestionText[screen.Question].View()) << '\t';
    if (screen.Item > 0) std::cout << Utf8(GroupOf(screen.Question)->Texts[screen.Item - 1].View());
    const AnswerList& answers = *AnswerListOf[screen.Question];
    for (std::size_t slot = 1; slot <= answers.Slots.Size(); ++slot)
      if (answers.Slots[slot].Length > 0)
        std::cout << "\t (" << slot << ") " << Utf8(answers.Slots[slot].View());
    std::cout << '\n';
  }
}

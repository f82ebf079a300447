/*
 * Steps through the questions on the one form. Step holds the question on screen, NextQuestion
 * advances it and loads the text and answer list, and grouped questions walk through their
 * sub-items with NextGroupItem. A radio click stores index+1 as the answer code in the field
 * AnswerField picks, then shows a continue button. Button1 moves between single questions, Button2
 * between sub-items, and the last sub-item of question 11 saves the interview and shows the
 * results.
 */
#include "questionnaire/sequencer.h"

#include <string>

#include "app/form1.h"
#include "questionnaire/grouped_questions.h"
#include "questionnaire/recording.h"
#include "questionnaire/results_screen.h"
#include "scoring/responses.h"

std::uint8_t Step = 0;

namespace {

// The field of `Responses` that belongs to the screen on display.
Code* AnswerField() {
  // For a grouped question, sub-item k answers into index k-1. Any other question outside 1, 2, 6,
  // 7, 8 and 10 has no field.
  if (const GroupedQuestion* group = GroupOf(Step)) return &group->Answers[group->Item - 1];
  switch (Step) {
    case 1: return &Responses.Answer1;
    case 2: return &Responses.Answer2;
    case 6: return &Responses.Answer6;
    case 7: return &Responses.Answer7;
    case 8: return &Responses.Answer8;
    case 10: return &Responses.Answer10;
    default: return nullptr;
  }
}

}  // namespace

void NextQuestion() {
  ++Step;
  // Once past question 11, nothing more is shown, and Step stays at 12.
  if (Step > 11) return;
  Form1->L1->SetCaption(QuestionText[Step].View());
  FillAnswerList(*AnswerListOf[Step]);
  if (GroupOf(Step)) {
    Form1->Button1->SetVisible(false);
    NextGroupItem(Step);
  } else if (Step > 2) {  // 1 and 2 open in the layout that start-up leaves
    ShowSingleLayout();
  }
}

void NextGroupItem(int question) {
  const GroupedQuestion& group = *GroupOf(question);
  ShowGroupLayout();
  // The counter moves before the text is read, so the first call shows sub-item 1.
  ++group.Item;
  Form1->L2->SetCaption(group.Texts[group.Item - 1].View());
}

void ShowGroupLayout() {
  Form1->RG1->SetItemIndex(-1);
  Form1->Box2->SetTop(64);
  Form1->Box2->SetLeft(10);
  Form1->RG1->SetTop(128);
  Form1->RG1->SetLeft(72);
  Form1->Box2->SetVisible(true);
}

void ShowSingleLayout() {
  Form1->RG1->SetItemIndex(-1);
  Form1->Box2->SetVisible(false);
  Form1->RG1->SetTop(64);
  Form1->RG1->SetLeft(72);
}

void FillAnswerList(const AnswerList& list) {
  Form1->RG1->Items().Clear();
  for (std::size_t slot = 1; slot <= list.Slots.Size(); ++slot) {
    const LabelSlot& label = list.Slots[slot];
    if (label.Length == 0) continue;
    // Each label is prefixed with its slot number; slot 2 shows " (2) " followed by its label.
    Form1->RG1->Items().Add(" (" + std::to_string(slot) + ") " + std::string(label.View()));
  }
  Form1->RG1->SetItemIndex(-1);
}

void TForm1::RG1Click(TObject* /*Sender*/) {
  const int index = RG1->ItemIndex();
  if (index == -1) return;
  // Radio index 0 stores code 1, so stored codes start at 1 and 0 stays free to mean unanswered.
  if (Code* field = AnswerField()) *field = static_cast<Code>(index + 1);
  if (Step < 1 || Step > 11) return;
  if (GroupOf(Step))
    Button2->SetVisible(true);
  else
    Button1->SetVisible(true);
}

// The code field is on screen only before question 1.
void TForm1::Edit1Change(TObject* /*Sender*/) {
  if (Step == 0) CodeChanged();
}

void TForm1::Button1Click(TObject* /*Sender*/) {
  if (Step == 0) return ConfirmCode();  // the code's screen, when recording
  Button1->SetVisible(false);
  NextQuestion();
}

void TForm1::Button2Click(TObject* /*Sender*/) {
  // Finishes only on question 11's fourth sub-item once it has an answer. The save runs before
  // ShowResults so that ShowSaved can report its outcome.
  if (Step == 11 && Item11 == 4 && Responses.Answers11[4] != 0) {
    SaveInterview();
    ShowResults();
    ShowSaved();
  }
  Button2->SetVisible(false);
  if (const GroupedQuestion* group = GroupOf(Step)) {
    // After the last sub-item, the next question follows. At question 11 this raises Step to 12,
    // and nothing further is shown.
    if (group->Item == group->Texts.size())
      NextQuestion();
    else
      NextGroupItem(Step);
  }
}

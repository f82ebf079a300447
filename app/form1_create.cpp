// Start-up: lays the window out and begins the interview.
#include "app/form1.h"
#include "questionnaire/recording.h"
#include "questionnaire/sequencer.h"

void TForm1::FormCreate(TObject* Sender) {
  Form1->SetHeight(300);
  Form1->SetWidth(400);
  Form1->SetPosition(poScreenCenter);
  Form1->Button2->SetTop(256);
  Form1->Button2->SetLeft(160);
  Form1->Button1->SetTop(188);
  Form1->Button1->SetLeft(160);
  Form1->Box2->SetVisible(false);
  Form1->RG1->SetTop(64);
  Form1->RG1->SetLeft(72);
  // A recorded interview begins with the respondent's code.
  if (Recording())
    ShowCodeScreen();
  else
    Label3Click(Sender);
}

// The start routine; `Label3` itself never has area to be clicked.
void TForm1::Label3Click(TObject* /*Sender*/) {
  if (Step != 0) return;
  Form1->Box1->SetVisible(true);
  Form1->RG1->SetVisible(true);
  NextQuestion();
}

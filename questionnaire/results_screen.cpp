/*
 * Hides the question controls, scores the scales, and appends each scale's figure to the matching
 * line prepared in Memo1.
 */
#include "questionnaire/results_screen.h"

#include <string>

#include "app/form1.h"
#include "scoring/scores.h"
#include "toolkit/short_string.h"

namespace {
constexpr WindowText ResultsSuffix = Ansi(u8" - Результаты");
}

void ShowResults() {
  Form1->Box1->SetVisible(false);
  Form1->Box2->SetVisible(false);
  Form1->RG1->SetVisible(false);

  // Must run before the loop reads Scores.
  ScoreScales();

  Form1->Memo1->SetTop(30);
  Form1->Memo1->SetLeft(75);
  const TScore* const inOrder[] = {&Scores.GH, &Scores.PF, &Scores.RP, &Scores.RE,
                                   &Scores.SF, &Scores.BP, &Scores.VT, &Scores.MH};
  for (int line = 1; line <= 8; ++line) {
    const std::string text = Form1->Memo1->Lines()[line];
    Form1->Memo1->Lines().Put(line, text + std::to_string(inOrder[line - 1]->DisplayFigure()));
  }
  Form1->Memo1->SetVisible(true);

  Form1->SetCaption(Form1->Caption() + std::string(ResultsSuffix.View()));
}

#pragma once
// The program's one window.
#include "toolkit/form.h"
#include "toolkit/form_definition.h"

class TForm1 : public TForm {
 public:
  TRadioGroup* RG1 = nullptr;
  TGroupBox* Box1 = nullptr;
  TButton* Button1 = nullptr;
  TLabel* L1 = nullptr;
  TGroupBox* Box2 = nullptr;
  TLabel* L2 = nullptr;
  TLabel* Label3 = nullptr;
  TButton* Button2 = nullptr;
  TMemo* Memo1 = nullptr;
  // Only when the interview is recorded: the respondent's code, and a line
  // under it or under the results.
  TEdit* Edit1 = nullptr;
  TLabel* Label4 = nullptr;

  void FormCreate(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  void RG1Click(TObject* Sender);
  void Label3Click(TObject* Sender);
  void Edit1Change(TObject* Sender);
  void FormClose(TObject* Sender);

  static const TFormDefinition<TForm1> Definition;
};

extern TForm1* Form1;

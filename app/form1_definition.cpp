// The stored definition of the window: its properties, then its controls in
// the order they are created.
#include "app/form1.h"
#include "app/icon.h"
#include "questionnaire/recording.h"

// Null until main passes it to Application->CreateForm; FormCreate and Label3Click reach every
// control through it, so they must not run before that.
TForm1* Form1 = nullptr;

namespace {

constexpr TFont WindowFont{"MS Sans Serif", 11, false, clNavy};
constexpr TFont Label3Font{"MS Sans Serif", 13, true, clGreen};
constexpr TFont L2Font{"MS Sans Serif", 11, false, clPurple};
constexpr TFont MemoFont{"MS Sans Serif", 16, false, clNavy};

// The memo's starting text: a blank line, then one line for each of the eight scales, each ending
// in "=  " after a differing run of spaces.
constexpr WindowText MemoLines[] = {
    Ansi(u8""),
    Ansi(u8"General Health (GH)          =  "),
    Ansi(u8"Physical Functioning (PF)  =  "),
    Ansi(u8"Role-Physical (RP)             =  "),
    Ansi(u8"Role-Emotional (RE)          =  "),
    Ansi(u8"Social Functioning (SF)      =  "),
    Ansi(u8"Bodily Pain (BP)                  =  "),
    Ansi(u8"Vitality (VT)                         =  "),
    Ansi(u8"Mental Health (MH)           =  "),
};

using Control = TControlDefinition<TForm1>;
// These are member pointers rather than controls, since the controls do not exist yet: RG1 is
// labelled by both question labels, and Edit1 is labelled by L1 and described by Label4.
constexpr TLabel* TForm1::* QuestionLabels[] = {&TForm1::L1, &TForm1::L2};
constexpr TLabel* TForm1::* CodeLabels[] = {&TForm1::L1};
constexpr TLabel* TForm1::* CodeReasons[] = {&TForm1::Label4};
// L1 and L2 take all four anchors so that they resize with their group boxes.
constexpr TAnchors AllEdges = akLeft | akTop | akRight | akBottom;

// Entries run in creation order, so a parent (Box1, Box2) comes before the label placed in it; an
// entry without Parent sits on the form. FormCreate later moves RG1, Button1 and Button2, so their
// Bounds here are only where they start. Edit1 and Label4 carry Only = &Recording, matching the
// header's note that they belong to a recorded interview.
const Control Controls[] = {
    {.Control = &TForm1::Label3, .Bounds = {344, 144, 25, 13}, .Text = Ansi(u8"aaa"),
     .Font = &Label3Font, .Visible = true, .Centred = true, .WordWrap = true,
     .Anchors = akLeft | akTop | akBottom, .OnClick = &TForm1::Label3Click},
    {.Control = &TForm1::RG1, .Bounds = {72, 128, 273, 121}, .Text = Ansi(u8"Выберите ответ"),
     .Font = &WindowFont, .Visible = false, .LabelledBy = QuestionLabels, .TabOrder = 0,
     .OnClick = &TForm1::RG1Click},
    {.Control = &TForm1::Box1, .Bounds = {10, 0, 375, 60}, .Visible = false, .TabOrder = 1},
    {.Control = &TForm1::L1, .Parent = &TForm1::Box1, .Bounds = {5, 12, 364, 40},
     .Visible = true, .Centred = true, .WordWrap = true, .Transparent = false,
     .Anchors = AllEdges},
    {.Control = &TForm1::Button1, .Bounds = {160, 256, 75, 17}, .Text = Ansi(u8"Далее"),
     .Visible = false, .Default = true, .TabOrder = 2, .OnClick = &TForm1::Button1Click},
    {.Control = &TForm1::Box2, .Bounds = {10, 64, 375, 60}, .Visible = false, .TabOrder = 3},
    {.Control = &TForm1::L2, .Parent = &TForm1::Box2, .Bounds = {5, 15, 364, 38},
     .Font = &L2Font, .Visible = true, .Centred = true, .WordWrap = true,
     .Transparent = false, .Anchors = AllEdges},
    {.Control = &TForm1::Button2, .Bounds = {288, 272, 75, 17}, .Text = Ansi(u8"Далее"),
     .Visible = false, .Hint = Ansi(u8"Button2"), .ShowHint = true, .Default = true,
     .TabOrder = 4,
     .OnClick = &TForm1::Button2Click},
    {.Control = &TForm1::Memo1, .Bounds = {176, 88, 289, 185}, .Lines = MemoLines,
     .Font = &MemoFont, .Visible = false, .WordWrap = true, .Border = false,
     .Color = clBtnFace, .ReadOnly = false, .ScrollBars = false, .TabOrder = 5},
    {.Control = &TForm1::Edit1, .Bounds = {97, 76, 200, 21}, .Visible = false, .LabelledBy = CodeLabels,
     .DescribedBy = CodeReasons, .MaxLength = 64, .TabOrder = 6, .OnChange = &TForm1::Edit1Change, .Only = &Recording},
    {.Control = &TForm1::Label4, .Bounds = {10, 104, 375, 40}, .Font = &L2Font, .Visible = false,
     .Centred = true, .WordWrap = true, .Only = &Recording},
};

}  // namespace

// The stored size of 536 x 348 and the position 192, 107 hold only until FormCreate, which sets
// the outer size to 400 x 300 and centres the window on screen.
const TFormDefinition<TForm1> TForm1::Definition = {
    .Caption = Ansi(u8"Методика оценки Качества Жизни \"SF-36\""),
    .Color = clBtnFace,
    .Font = WindowFont,
    .ClientWidth = 536,
    .ClientHeight = 348,
    // What 400 x 300 leaves under a 20 px title bar and 1 px borders: room
    // for every control, Button2 ending at 273. A taller frame grows the window.
    .MinClientWidth = 398,
    .MinClientHeight = 279,
    .Left = 192,
    .Top = 107,
    .Position = poDefault,
    .Visible = true,
    .OnCreate = &TForm1::FormCreate,
    .OnClose = &TForm1::FormClose,
    .Icon = ProgramIcon,
    .Controls = Controls,
};

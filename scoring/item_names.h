#pragma once
// Which item a header names: its number in form order (7, Q7, q_7, item7,
// В7), the form's own numbering (Q3a, 3.а, Вопрос 3а), or the name scoring
// programs give it (GH1, HT, PF01, GH01, ...).
#include <string>
#include <string_view>

enum class TNaming {
  None,      // no item's name: the column is passed through
  Number,    // a bare number: item Number, or under the form's numbering question Number
  Lettered,  // a question and its sub-letter, as the form numbers them
  Scale,     // a scale item name
};

struct TItemName {
  TNaming Naming = TNaming::None;
  int Item = 0;    // for Lettered and Scale
  int Number = 0;  // for Number: 1..36
};

// From a name in UTF-8; case and blanks at either end ignored.
TItemName ParseItemName(std::string_view name);
// From one trimmed and folded already (FoldedCase), as the end of a longer name is.
TItemName ParseFoldedItemName(std::string_view folded);

// The item of question 1..11 as the form numbers it, its sub-item 1.. (0 for
// a question without sub-items); 0 when the form has no such one.
int FormItem(int question, int subItem);

// How the form numbers item 1..36: "1", "3а", "11г".
std::string FormLabel(int item);

// The name scoring programs use for item 1..36.
std::string_view ScaleItemName(int item);

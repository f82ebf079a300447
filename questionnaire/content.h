#pragma once
// What the survey consists of: question and sub-item texts, answer lists.
#include "questionnaire/survey_text.h"
#include "scoring/indexed_from_one.h"

// Six label slots; the filled ones come first, empty ones (length 0) trail.
struct AnswerList {
  IndexedFromOne<LabelSlot, 6> Slots;
};

extern const IndexedFromOne<TextSlot, 11> QuestionText;

extern const IndexedFromOne<TextSlot, 10> ItemText3;
extern const IndexedFromOne<TextSlot, 4> ItemText4;
extern const IndexedFromOne<TextSlot, 3> ItemText5;
extern const IndexedFromOne<TextSlot, 9> ItemText9;
extern const IndexedFromOne<TextSlot, 4> ItemText11;

extern const AnswerList AnswerList1, AnswerList2, AnswerList3, AnswerList4, AnswerList5,
    AnswerList6, AnswerList7, AnswerList8, AnswerList9, AnswerList10, AnswerList11;

// The answer list of question k, by its number.
extern const IndexedFromOne<const AnswerList*, 11> AnswerListOf;

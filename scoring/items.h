#pragma once
// The 36 answers numbered as they stand on the form, 1 (question 1) to 36
// (question 11 г), as data files number them.
#include "scoring/responses.h"

inline constexpr int ItemCount = 36;
// Question 2 compares with a year ago; no scale reads it.
inline constexpr int TransitionItem = 2;

// The code of item 1..36 within the record.
Code& ItemCode(TResponses& record, int item);
inline Code ItemCode(const TResponses& record, int item) {
  return ItemCode(const_cast<TResponses&>(record), item);
}

// The item's highest code: the length of its answer list.
int LastCode(int item);

// The form's question 1..11 that item 1..36 belongs to.
int QuestionOf(int item);

/*
 * Maps each item number 1..36 to where its answer sits in a record, to the form's question that
 * holds it, and to that question's answer-list length.
 */
#include "scoring/items.h"

#include <array>

// The offsets make each array start at index 1: item 3 reads Answers3[1], item 13 Answers4[1],
// item 23 Answers9[1], and item 33 Answers11[1].
Code& ItemCode(TResponses& r, int item) {
  if (item == 1) return r.Answer1;
  if (item == 2) return r.Answer2;
  if (item <= 12) return r.Answers3[item - 2];
  if (item <= 16) return r.Answers4[item - 12];
  if (item <= 19) return r.Answers5[item - 16];
  if (item == 20) return r.Answer6;
  if (item == 21) return r.Answer7;
  if (item == 22) return r.Answer8;
  if (item <= 31) return r.Answers9[item - 22];
  if (item == 32) return r.Answer10;
  return r.Answers11[item - 32];
}

int QuestionOf(int item) {
  constexpr std::array<int, ItemCount + 1> question = {
      0, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5,
      6, 7, 8, 9, 9, 9, 9, 9, 9, 9, 9, 9, 10, 11, 11, 11, 11};
  return question[item];
}

// The length is looked up by question, so every sub-item of a question shares it.
int LastCode(int item) {
  // Answer-list lengths of questions 1 to 11.
  constexpr std::array<int, 12> listLength = {0, 5, 5, 3, 2, 2, 5, 6, 5, 6, 5, 5};
  return listLength[QuestionOf(item)];
}

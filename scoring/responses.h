#pragma once
// The respondent's answers: one code per screen, the chosen slot counted
// from 1, 0 while unanswered. One record for the whole run, never cleared.
#include <cstdint>

#include "scoring/indexed_from_one.h"

using Code = std::uint8_t;

struct TResponses {
  Code Answer1;
  Code Answer2;
  IndexedFromOne<Code, 10> Answers3;
  IndexedFromOne<Code, 4> Answers4;
  IndexedFromOne<Code, 3> Answers5;
  Code Answer6;
  Code Answer7;
  Code Answer8;
  IndexedFromOne<Code, 9> Answers9;
  Code Answer10;
  IndexedFromOne<Code, 4> Answers11;
};
static_assert(sizeof(TResponses) == 36, "one byte per answer, 36 answers");

extern TResponses Responses;

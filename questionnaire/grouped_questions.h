#pragma once
// The five questions answered sub-item by sub-item, with what each uses.
#include <cstdint>
#include <span>

#include "questionnaire/content.h"
#include "scoring/responses.h"

// The sub-item on screen within each grouped question.
extern std::uint8_t Item3, Item4, Item5, Item9, Item11;

struct GroupedQuestion {
  int Question;
  std::uint8_t& Item;              // the sub-item on screen
  std::span<const TextSlot> Texts;  // sub-item k at Texts[k - 1]
  std::span<Code> Answers;          // likewise
};

// The grouped question numbered `question`, or null for a single question.
const GroupedQuestion* GroupOf(int question);

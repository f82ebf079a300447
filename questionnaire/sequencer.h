#pragma once
// Walks the respondent through the 36 screens on the one window.
#include <cstdint>

#include "questionnaire/content.h"

// 0 before the start, n while question n is on screen, 12 once complete.
extern std::uint8_t Step;

void NextQuestion();
void NextGroupItem(int question);
void ShowGroupLayout();
void ShowSingleLayout();
void FillAnswerList(const AnswerList& list);

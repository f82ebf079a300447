#pragma once
// The respondent's code, by which a recorded interview is found again: 1 to
// 32 Latin or Russian letters, digits, '-', '_', '.' and '/', with a letter
// among them (so that a spreadsheet never takes it for a number or a date),
// and not beginning with '-' (nor '=', '+' or '@', which no code holds): a
// spreadsheet would run it as a formula.
#include <string_view>

// Why the code (Windows-1251) will not do, or an empty text where it will.
std::string_view RespondentCodeProblem(std::string_view code);

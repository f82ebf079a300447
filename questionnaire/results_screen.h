#pragma once
// Turns the question screen into the results: the interview's completion action.
void ShowResults();

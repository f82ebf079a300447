#pragma once
// The interview recorded to a study file, when the program was started with
// --record FILE: the respondent's code first, on a screen of its own, and a
// row of the file once the last answer is confirmed. Without it, none of
// this runs and nothing is read or written.
#include <string>

// Before the window: FILE, in UTF-8.
void StartRecording(std::string file);
bool Recording();

// The code's screen, which the start routine shows instead of question 1.
void ShowCodeScreen();
// Each change of the code: "Далее" only for a code that will do, else why not.
void CodeChanged();
// The code's "Далее": the interview begins, as the start routine begins it.
void ConfirmCode();

// When the last answer is confirmed, before the results are shown.
void SaveInterview();
// On the results: whether the interview was saved, under which code, where.
void ShowSaved();
// As the window closes: a row not saved is tried again, else kept in a file
// of the program's own in the user's documents, else shown to be copied.
void SaveBeforeClosing();

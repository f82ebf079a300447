#pragma once
// What a screen reader (NVDA, Narrator) is told of an answer: the system's
// own account of a radio button, with the screen's question and sub-item as
// its description, which is read as the focus comes to it.
#include <windows.h>

#include "toolkit/controls.h"

// The answer to WM_GETOBJECT for the button's client object; 0 where the
// system has none to build on.
LRESULT AnswerObject(HWND button, WPARAM flags, const TRadioGroup& group);

// The focus told again on an answer that keeps it into a fresh question.
void AnnounceAnswer(HWND button);

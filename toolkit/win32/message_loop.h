#pragma once
// What the message loop asks of the window's controls before it dispatches
// a key press: each returns whether it has acted on it, and the loop then
// dispatches it no further.
#include <windows.h>

// Tab, Enter and the digits, which belong to the window.
bool IsFormKey(const MSG& message);
// The arrow keys on an answer, which move the choice.
bool MoveChoice(const MSG& message);
// The second press of a double click begun elsewhere, landing on an answer.
bool IsStrayDoubleClick(const MSG& message);

// One message as the loop handles it: the window's keys first, then the
// focused control's.
void Dispatch(const MSG& message);

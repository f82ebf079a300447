/*
 * Defines the one answer record for the whole run; the braces zero it, so every code starts as 0,
 * unanswered.
 */
#include "scoring/responses.h"

TResponses Responses{};

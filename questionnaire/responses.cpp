/*
 * The single shared answer set, zero-initialised, so every item starts unanswered.
 */
#include "questionnaire/responses.h"

TResponses Responses{};

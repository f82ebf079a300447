#pragma once
// The window's eight scale scores, 0 (worst) to 100 (best).
#include "scoring/exact_score.h"

struct TScores {
  TScore GH, PF, RP, RE, SF, BP, VT, MH;
};

extern TScores Scores;

// Reads `Responses`, every answer given, and fills `Scores`.
void ScoreScales();

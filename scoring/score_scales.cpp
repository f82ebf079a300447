#include "scoring/record_scores.h"
#include "scoring/responses.h"
#include "scoring/scores.h"

TScores Scores;

void ScoreScales() {
  // Every answer is given by now, so every scale is scored.
  const TScaleScores s = ScoreRecord(Responses);
  Scores = {s[GH].value(), s[PF].value(), s[RP].value(), s[RE].value(),
            s[SF].value(), s[BP].value(), s[VT].value(), s[MH].value()};
}

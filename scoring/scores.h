#pragma once
// The eight scale scores, 0 (worst) to 100 (best).

// A score is held exactly, as the quotient N / D of whole numbers, so that
// its display figure never depends on how a real number happens to round.
struct TScore {
  int N = 0;
  int D = 1;

  double Value() const { return static_cast<double>(N) / D; }
  // The smallest whole number not less than the score.
  int DisplayFigure() const { return (N + D - 1) / D; }
};

struct TScores {
  TScore GH, PF, RP, RE, SF, BP, VT, MH;
};

extern TScores Scores;

// Reads `Responses`, every answer given, and fills `Scores`.
void ScoreScales();

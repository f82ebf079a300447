#pragma once
// A 0-100 scale score held exactly.

// The quotient N / D of whole numbers, so that no figure made from it ever
// depends on how a real number happens to round.
struct TScore {
  int N = 0;
  int D = 1;

  double Value() const { return static_cast<double>(N) / D; }
  // The smallest whole number not less than the score.
  int DisplayFigure() const { return (N + D - 1) / D; }
};

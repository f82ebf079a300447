#pragma once
// The scale scores worked out again, from the scoring rules as written, in
// exact fractions: what the program's figures are checked against.
#include <array>

#include "scoring/responses.h"

struct ExactScore {
  long Numerator;
  long Denominator;
  long Ceiling() const { return (Numerator + Denominator - 1) / Denominator; }
};

// GH, PF, RP, RE, SF, BP, VT, MH.
inline std::array<ExactScore, 8> ScoreIndependently(const TResponses& r) {
  const long gh1[] = {0, 50, 44, 34, 20, 10};            // tenths
  const long bp7[] = {0, 60, 54, 42, 31, 22, 10};        // tenths
  const long bp8 = r.Answer8 == 1 ? (r.Answer7 == 1 ? 6 : 5) : 6 - r.Answer8;
  long pf = 0, rp = 0, re = 0;
  for (Code c : r.Answers3.Items) pf += c;
  for (Code c : r.Answers4.Items) rp += c;
  for (Code c : r.Answers5.Items) re += c;
  const auto& a9 = r.Answers9;
  const auto& a11 = r.Answers11;
  const long ghTenths = gh1[r.Answer1] + 10 * (a11[1] + a11[3] + (6 - a11[2]) + (6 - a11[4]));
  return {{
      {(ghTenths - 50) * 100, 200},
      {(pf - 10) * 100, 20},
      {(rp - 4) * 100, 4},
      {(re - 3) * 100, 3},
      {((6 - r.Answer6) + r.Answer10 - 2) * 100, 8},
      {bp7[r.Answer7] + 10 * bp8 - 20, 1},
      {(a9[7] + a9[9] + (7 - a9[1]) + (7 - a9[5]) - 4) * 100, 20},
      {(a9[2] + a9[3] + a9[6] + (7 - a9[4]) + (7 - a9[8]) - 5) * 100, 25},
  }};
}

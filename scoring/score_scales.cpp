#include "questionnaire/responses.h"
#include "scoring/recode_tables.h"
#include "scoring/scores.h"

TScores Scores;

namespace {

// On a list of n answers a reversed item counts n + 1 - code.
constexpr int Reversed5(Code code) { return 6 - code; }
constexpr int Reversed6(Code code) { return 7 - code; }

template <class Answers>
int Sum(const Answers& answers) {
  int sum = 0;
  for (Code code : answers.Items) sum += code;
  return sum;
}

}  // namespace

void ScoreScales() {
  const TResponses& r = Responses;

  // GH = (raw - 5) / 20 * 100, raw counted in tenths.
  const int ghTenths = Answer1Tenths[r.Answer1] +
                       10 * (r.Answers11[1] + r.Answers11[3] + Reversed5(r.Answers11[2]) +
                             Reversed5(r.Answers11[4]));
  Scores.GH = {ghTenths - 50, 2};

  // PF = (raw - 10) / 20 * 100.
  Scores.PF = {5 * (Sum(r.Answers3) - 10), 1};

  // RP = (raw - 4) / 4 * 100.
  Scores.RP = {25 * (Sum(r.Answers4) - 4), 1};

  // RE = (raw - 3) / 3 * 100.
  Scores.RE = {100 * (Sum(r.Answers5) - 3), 3};

  // SF = (raw - 2) / 8 * 100.
  Scores.SF = {100 * (Reversed5(r.Answer6) + r.Answer10 - 2), 8};

  // BP = (raw - 2) * 10, raw counted in tenths.
  const auto& answer8 = r.Answer7 == 1 ? Answer8WithoutPain : Answer8WithPain;
  const int bpTenths = Answer7Tenths[r.Answer7] + 10 * answer8[r.Answer8];
  Scores.BP = {bpTenths - 20, 1};

  // VT = (raw - 4) * 5.
  const int vtRaw = r.Answers9[7] + r.Answers9[9] + Reversed6(r.Answers9[1]) +
                    Reversed6(r.Answers9[5]);
  Scores.VT = {5 * (vtRaw - 4), 1};

  // MH = (raw - 5) * 4.
  const int mhRaw = r.Answers9[2] + r.Answers9[3] + r.Answers9[6] + Reversed6(r.Answers9[4]) +
                    Reversed6(r.Answers9[8]);
  Scores.MH = {4 * (mhRaw - 5), 1};
}

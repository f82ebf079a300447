#include "scoring/record_scores.h"

#include <algorithm>

#include "scoring/recode_tables.h"

namespace {

// A scale's items, recoded in hundredths so that every recode is whole.
struct TScaleSum {
  int Items = 0;
  int Answered = 0;
  int Hundredths = 0;

  void Add(Code code, int hundredths) {
    ++Items;
    if (code == 0) return;
    ++Answered;
    Hundredths += hundredths;
  }
  void AddAsCoded(Code code) { Add(code, 100 * code); }
  // On a list of n answers a reversed item counts n + 1 - code.
  void AddReversed(Code code, int answers) { Add(code, 100 * (answers + 1 - code)); }
  template <class Table>
  void AddTenths(Code code, const Table& tenths) { Add(code, 10 * tenths[code]); }

  // Each missing item takes the answered items' mean, so raw = n × S / k;
  // the score (raw - lowest) / (highest - lowest) × 100 is then the quotient below.
  std::optional<TScore> Scaled(int lowest, int highest) const {
    if (2 * Answered < Items) return std::nullopt;
    return TScore{Items * Hundredths - 100 * Answered * lowest, Answered * (highest - lowest)};
  }
};

template <class Answers>
TScaleSum AsCoded(const Answers& answers) {
  TScaleSum sum;
  for (Code code : answers.Items) sum.AddAsCoded(code);
  return sum;
}

// With one pain item missing the other stands for both; without BP1 nothing
// tells whether BP2's "not at all" means no pain, so it has a recode of its own.
TScaleSum Pain(Code bp1, Code bp2) {
  TScaleSum sum;
  sum.AddTenths(bp1, Answer7Tenths);
  sum.Add(bp2, bp1 == 0 ? Answer8AloneHundredths[bp2]
                        : 100 * (bp1 == 1 ? Answer8WithoutPain : Answer8WithPain)[bp2]);
  return sum;
}

}  // namespace

TScaleScores ScoreRecord(const TResponses& r) {
  const auto& a9 = r.Answers9;
  const auto& a11 = r.Answers11;
  TScaleScores scores;

  scores[PF] = AsCoded(r.Answers3).Scaled(10, 30);
  scores[RP] = AsCoded(r.Answers4).Scaled(4, 8);
  scores[BP] = Pain(r.Answer7, r.Answer8).Scaled(2, 12);

  TScaleSum gh;
  gh.AddTenths(r.Answer1, Answer1Tenths);
  gh.AddAsCoded(a11[1]);
  gh.AddReversed(a11[2], 5);
  gh.AddAsCoded(a11[3]);
  gh.AddReversed(a11[4], 5);
  scores[GH] = gh.Scaled(5, 25);

  TScaleSum vt;
  vt.AddReversed(a9[1], 6);
  vt.AddReversed(a9[5], 6);
  vt.AddAsCoded(a9[7]);
  vt.AddAsCoded(a9[9]);
  scores[VT] = vt.Scaled(4, 24);

  TScaleSum sf;
  sf.AddReversed(r.Answer6, 5);
  sf.AddAsCoded(r.Answer10);
  scores[SF] = sf.Scaled(2, 10);

  scores[RE] = AsCoded(r.Answers5).Scaled(3, 6);

  TScaleSum mh;
  mh.AddAsCoded(a9[2]);
  mh.AddAsCoded(a9[3]);
  mh.AddReversed(a9[4], 6);
  mh.AddAsCoded(a9[6]);
  mh.AddReversed(a9[8], 6);
  scores[MH] = mh.Scaled(5, 30);
  return scores;
}

int ItemsMissing(const TResponses& r) {
  const auto missing = [](const auto& answers) { return std::count(answers.Items.begin(), answers.Items.end(), 0); };
  return static_cast<int>((r.Answer1 == 0) + missing(r.Answers3) + missing(r.Answers4) + missing(r.Answers5) +
                          (r.Answer6 == 0) + (r.Answer7 == 0) + (r.Answer8 == 0) + missing(r.Answers9) +
                          (r.Answer10 == 0) + missing(r.Answers11));
}

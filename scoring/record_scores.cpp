#include "scoring/record_scores.h"

#include <algorithm>
#include <span>

#include "scoring/recode_tables.h"

namespace {

// A scale's items, recoded in hundredths so that every recode is whole.
struct TScaleSum {
  int Items = 0;
  int Answered = 0;
  int Hundredths = 0;
  int Lowest = 0, Highest = 0;  // the raw score's range
  TRecodedScale Recoded{};

  void Add(Code code, int hundredths) {
    Recoded.Hundredths[static_cast<std::size_t>(Items++)] = code == 0 ? -1 : hundredths;
    Recoded.Items = Items;
    if (code == 0) return;
    ++Answered;
    Hundredths += hundredths;
  }
  void AddAsCoded(Code code) { Add(code, 100 * code); }
  // On a list of n answers a reversed item counts n + 1 - code.
  void AddReversed(Code code, int answers) { Add(code, 100 * (answers + 1 - code)); }
  void AddTenths(Code code, std::span<const int> tenths) { Add(code, 10 * tenths[code]); }

  // Each missing item takes the answered items' mean, so raw = n × S / k;
  // the score (raw - lowest) / (highest - lowest) × 100 is then the quotient below.
  std::optional<TScore> Scaled() const {
    if (2 * Answered < Items) return std::nullopt;
    return TScore{Items * Hundredths - 100 * Answered * Lowest, Answered * (Highest - Lowest)};
  }
  TScaleSum& Range(int lowest, int highest) {
    Lowest = lowest;
    Highest = highest;
    return *this;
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

std::array<TScaleSum, ScaleCount> Sums(const TResponses& r) {
  const auto& a9 = r.Answers9;
  const auto& a11 = r.Answers11;
  std::array<TScaleSum, ScaleCount> sums;

  sums[PF] = AsCoded(r.Answers3).Range(10, 30);
  sums[RP] = AsCoded(r.Answers4).Range(4, 8);
  sums[BP] = Pain(r.Answer7, r.Answer8).Range(2, 12);

  TScaleSum& gh = sums[GH].Range(5, 25);
  gh.AddTenths(r.Answer1, Answer1Tenths);
  gh.AddAsCoded(a11[1]);
  gh.AddReversed(a11[2], 5);
  gh.AddAsCoded(a11[3]);
  gh.AddReversed(a11[4], 5);

  TScaleSum& vt = sums[VT].Range(4, 24);
  vt.AddReversed(a9[1], 6);
  vt.AddReversed(a9[5], 6);
  vt.AddAsCoded(a9[7]);
  vt.AddAsCoded(a9[9]);

  TScaleSum& sf = sums[SF].Range(2, 10);
  sf.AddReversed(r.Answer6, 5);
  sf.AddAsCoded(r.Answer10);

  sums[RE] = AsCoded(r.Answers5).Range(3, 6);

  TScaleSum& mh = sums[MH].Range(5, 30);
  mh.AddAsCoded(a9[2]);
  mh.AddAsCoded(a9[3]);
  mh.AddReversed(a9[4], 6);
  mh.AddAsCoded(a9[6]);
  mh.AddReversed(a9[8], 6);
  return sums;
}

}  // namespace

TScaleScores ScoreRecord(const TResponses& r) {
  const std::array<TScaleSum, ScaleCount> sums = Sums(r);
  TScaleScores scores;
  for (int scale = 0; scale < ScaleCount; ++scale) scores[scale] = sums[scale].Scaled();
  return scores;
}

TScaleScores ScoreRecord(const TResponses& r, TRecodedScales& recoded) {
  const std::array<TScaleSum, ScaleCount> sums = Sums(r);
  TScaleScores scores;
  for (int scale = 0; scale < ScaleCount; ++scale) {
    scores[scale] = sums[scale].Scaled();
    recoded[scale] = sums[scale].Recoded;
  }
  return scores;
}

int ItemsMissing(const TResponses& r) {
  const auto missing = [](const auto& answers) { return std::count(answers.Items.begin(), answers.Items.end(), 0); };
  return static_cast<int>((r.Answer1 == 0) + missing(r.Answers3) + missing(r.Answers4) + missing(r.Answers5) +
                          (r.Answer6 == 0) + (r.Answer7 == 0) + (r.Answer8 == 0) + missing(r.Answers9) +
                          (r.Answer10 == 0) + missing(r.Answers11));
}

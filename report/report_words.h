#pragma once
// The report's words in English and in Russian, and its figures written
// with the language's decimal mark.
#include <cstdint>
#include <string>
#include <string_view>

#include "scoring/measures.h"
#include "text/message.h"

// Each language gives every word by name, in this order: a word out of
// order fails to compile, and with GCC so does one left out, none having a
// default (-Wmissing-field-initializers, under -Werror).
struct TWords {
  std::string_view Lang, Title, Study, Method, Scales, Summaries, Items, Charts;
  std::string_view Input, LinesRead, CasesRead, Respondents, Scored, Reported, RunOn, Version;
  std::string_view Kind, Count, FirstLines, FirstCases, None;
  std::string_view InvalidCells, WrongWidth, Blank, NothingAnswered, Sf12Missing;
  std::string_view Group, AllRespondents, EmptyGroup, Measure;
  std::string_view N, NotScorable, Mean, Sd, CiLow, CiHigh, Median, Q1, Q3, Minimum, Maximum, Floor, Ceiling,
      MeanT, Alpha;
  std::string_view Item, ItemName, Missing, Invalid, Code;
  std::string_view ProfileCaption, ProfileRandCaption, BoxCaption, MissingCaption, FiguresIn, Norm;
  std::string_view MethodStandard, MethodRand, MethodSf12, MethodNormBased, MethodDecimals, MethodStatistics,
      MethodHeaderLine, MethodBy;
  // The follow-up section.
  std::string_view FollowUp, OrderingFile, OrderingDates, OrderingNumbers, OrderingLabels, MixedDates;
  std::string_view IdRespondents, WithInterviews, WithoutId, WithoutVisit, SameVisit, BaselineOnly;
  std::string_view AtVisit, AtInterview, Baseline, Pairs, BaselineMean, BaselineSd, FollowUpMean, FollowUpSd,
      MeanChange, ChangeSd, PValue, EffectSize, Srm, ByMcid, ByRci, Improved, Within, Worsened;
  std::string_view Thresholds, Mcid, McidHalfSd, McidGiven, Reliability, ReliabilityAlpha, ReliabilityGiven,
      NoRSummary, NoROneItem, NoRAlphaOutside, NoRNoSpread, Definitions;
  std::string_view ChangeCaption, AxisChange, VisitProfileCaption, VisitProfileRandCaption;
  // One patient's sheet.
  std::string_view SheetTitle, Patient, VisitNumber, VisitValue, Days, Score, TScore, SinceBaseline, SincePrevious,
      SheetLegend, SheetProfileCaption, SheetProfileRandCaption, Continued;
};

const TWords& WordsOf(TLanguage language);

// The usual name of a scale or summary.
std::string_view MeasureTitle(const TMeasure& measure, TLanguage language);

// `value` to `places` decimals, with the language's decimal mark.
std::string Decimal(double value, int places, TLanguage language);
// `part` as a percentage of `whole` to one decimal; a dash of none.
std::string Percentage(std::int64_t part, std::int64_t whole, TLanguage language);


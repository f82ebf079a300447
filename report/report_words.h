#pragma once
// The report's words in English and in Russian, and its figures written
// with the language's decimal mark.
#include <string>
#include <string_view>

enum class TLanguage { English, Russian };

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
};

const TWords& WordsOf(TLanguage language);

// The usual name of a scale or summary, by its column's name.
std::string_view MeasureTitle(std::string_view column, TLanguage language);

// `value` to `places` decimals, with the language's decimal mark.
std::string Decimal(double value, int places, TLanguage language);

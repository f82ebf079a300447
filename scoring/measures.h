#pragma once
// Every column the scores add, in the order they are added, and all that is
// said of each: its SPSS/Stata label, what the record's figures hold in it
// and what the report calls it. The record's figures, the added columns and
// the report's tables and titles all read this table, so that a measure is
// written once.
#include <algorithm>
#include <array>
#include <string_view>

#include "scoring/rand36_scales.h"
#include "scoring/record_scores.h"
#include "scoring/score_options.h"

// The runs that add a column.
enum class TAddedBy { Standard, NormBased, Sf12, Rand36, Every };

// What the record's figures hold in a column; None for the columns after
// the figures, which the record counts or reports.
enum class TFigure { Scale, Pcs, Mcs, TScore, Pcs12, Mcs12, RandScale, None };

// The report's column of a figure: a scale's (0-100, its floor, ceiling, α
// and mean T-score too), a summary's, or none.
enum class TReportAs { Scale, Summary, None };

struct TMeasure {
  std::string_view Name;  // the column's, which heads the report's column too
  TAddedBy AddedBy;
  TFigure Figure;
  int Scale;  // a ScaleIndex or Rand36Index, for a scale or its T-score; 0 for the rest
  TReportAs ReportAs;
  std::string_view Label;             // the SPSS or Stata variable's, within Stata's 80 bytes
  std::string_view English, Russian;  // the report's title; empty where the report has no column
};

// Each scoring's scales before its summaries, as the report's tables take them.
inline constexpr auto MeasureTable = std::to_array<TMeasure>({
    {"PF", TAddedBy::Standard, TFigure::Scale, PF, TReportAs::Scale,
     "SF-36 PF (standard scoring): Physical Functioning, 0-100", "Physical Functioning",
     "Физическое функционирование"},
    {"RP", TAddedBy::Standard, TFigure::Scale, RP, TReportAs::Scale,
     "SF-36 RP (standard scoring): Role-Physical, 0-100", "Role-Physical", "Ролевое физическое функционирование"},
    {"BP", TAddedBy::Standard, TFigure::Scale, BP, TReportAs::Scale, "SF-36 BP (standard scoring): Bodily Pain, 0-100",
     "Bodily Pain", "Интенсивность боли"},
    {"GH", TAddedBy::Standard, TFigure::Scale, GH, TReportAs::Scale,
     "SF-36 GH (standard scoring): General Health, 0-100", "General Health", "Общее состояние здоровья"},
    {"VT", TAddedBy::Standard, TFigure::Scale, VT, TReportAs::Scale, "SF-36 VT (standard scoring): Vitality, 0-100",
     "Vitality", "Жизненная активность"},
    {"SF", TAddedBy::Standard, TFigure::Scale, SF, TReportAs::Scale,
     "SF-36 SF (standard scoring): Social Functioning, 0-100", "Social Functioning", "Социальное функционирование"},
    {"RE", TAddedBy::Standard, TFigure::Scale, RE, TReportAs::Scale,
     "SF-36 RE (standard scoring): Role-Emotional, 0-100", "Role-Emotional",
     "Ролевое эмоциональное функционирование"},
    {"MH", TAddedBy::Standard, TFigure::Scale, MH, TReportAs::Scale,
     "SF-36 MH (standard scoring): Mental Health, 0-100", "Mental Health", "Психическое здоровье"},
    {"PCS", TAddedBy::Standard, TFigure::Pcs, 0, TReportAs::Summary,
     "SF-36 PCS (1990 US norms): Physical Component Summary, mean 50, SD 10", "Physical Component Summary",
     "Физический компонент здоровья"},
    {"MCS", TAddedBy::Standard, TFigure::Mcs, 0, TReportAs::Summary,
     "SF-36 MCS (1990 US norms): Mental Component Summary, mean 50, SD 10", "Mental Component Summary",
     "Психологический компонент здоровья"},
    // The report gives each scale's mean T-score in the scale's own column.
    {"PF_T", TAddedBy::NormBased, TFigure::TScore, PF, TReportAs::None,
     "SF-36 PF T-score (1990 US norms): mean 50, SD 10", "", ""},
    {"RP_T", TAddedBy::NormBased, TFigure::TScore, RP, TReportAs::None,
     "SF-36 RP T-score (1990 US norms): mean 50, SD 10", "", ""},
    {"BP_T", TAddedBy::NormBased, TFigure::TScore, BP, TReportAs::None,
     "SF-36 BP T-score (1990 US norms): mean 50, SD 10", "", ""},
    {"GH_T", TAddedBy::NormBased, TFigure::TScore, GH, TReportAs::None,
     "SF-36 GH T-score (1990 US norms): mean 50, SD 10", "", ""},
    {"VT_T", TAddedBy::NormBased, TFigure::TScore, VT, TReportAs::None,
     "SF-36 VT T-score (1990 US norms): mean 50, SD 10", "", ""},
    {"SF_T", TAddedBy::NormBased, TFigure::TScore, SF, TReportAs::None,
     "SF-36 SF T-score (1990 US norms): mean 50, SD 10", "", ""},
    {"RE_T", TAddedBy::NormBased, TFigure::TScore, RE, TReportAs::None,
     "SF-36 RE T-score (1990 US norms): mean 50, SD 10", "", ""},
    {"MH_T", TAddedBy::NormBased, TFigure::TScore, MH, TReportAs::None,
     "SF-36 MH T-score (1990 US norms): mean 50, SD 10", "", ""},
    {"PCS12", TAddedBy::Sf12, TFigure::Pcs12, 0, TReportAs::Summary,
     "SF-12 PCS-12 (1990 US norms): Physical Component Summary, mean 50, SD 10", "SF-12 Physical Component Summary",
     "Физический компонент SF-12"},
    {"MCS12", TAddedBy::Sf12, TFigure::Mcs12, 0, TReportAs::Summary,
     "SF-12 MCS-12 (1990 US norms): Mental Component Summary, mean 50, SD 10", "SF-12 Mental Component Summary",
     "Психологический компонент SF-12"},
    {"RAND_PF", TAddedBy::Rand36, TFigure::RandScale, RandPhysicalFunctioning, TReportAs::Scale,
     "RAND-36 physical functioning, 0-100", "Physical functioning", "Физическое функционирование"},
    {"RAND_RP", TAddedBy::Rand36, TFigure::RandScale, RandRolePhysical, TReportAs::Scale,
     "RAND-36 role limitations due to physical health, 0-100", "Role limitations due to physical health",
     "Ролевые ограничения из-за физического здоровья"},
    {"RAND_RE", TAddedBy::Rand36, TFigure::RandScale, RandRoleEmotional, TReportAs::Scale,
     "RAND-36 role limitations due to emotional problems, 0-100", "Role limitations due to emotional problems",
     "Ролевые ограничения из-за эмоциональных проблем"},
    {"RAND_EF", TAddedBy::Rand36, TFigure::RandScale, RandEnergy, TReportAs::Scale, "RAND-36 energy/fatigue, 0-100",
     "Energy/fatigue", "Энергия/утомление"},
    {"RAND_EWB", TAddedBy::Rand36, TFigure::RandScale, RandEmotionalWellBeing, TReportAs::Scale,
     "RAND-36 emotional well-being, 0-100", "Emotional well-being", "Эмоциональное благополучие"},
    {"RAND_SF", TAddedBy::Rand36, TFigure::RandScale, RandSocialFunctioning, TReportAs::Scale,
     "RAND-36 social functioning, 0-100", "Social functioning", "Социальное функционирование"},
    {"RAND_PAIN", TAddedBy::Rand36, TFigure::RandScale, RandPain, TReportAs::Scale, "RAND-36 pain, 0-100", "Pain",
     "Боль"},
    {"RAND_GH", TAddedBy::Rand36, TFigure::RandScale, RandGeneralHealth, TReportAs::Scale,
     "RAND-36 general health, 0-100", "General health", "Общее здоровье"},
    {"RAND_HC", TAddedBy::Rand36, TFigure::RandScale, RandHealthChange, TReportAs::Scale,
     "RAND-36 health change (item 2 recoded), 0-100", "Health change", "Изменение здоровья"},
    {"items_missing", TAddedBy::Standard, TFigure::None, 0, TReportAs::None, "Scored items missing or invalid, 0-35",
     "", ""},
    {"items_missing", TAddedBy::Rand36, TFigure::None, 0, TReportAs::None, "Items missing or invalid, 0-36", "", ""},
    {"problems", TAddedBy::Every, TFigure::None, 0, TReportAs::None, "Problems reported", "", ""},
});

// Whether a run under the options adds the column.
constexpr bool AddedIn(const TMeasure& measure, const TScoreOptions& options) {
  if (measure.AddedBy == TAddedBy::Every) return true;
  if (measure.AddedBy == TAddedBy::Rand36) return options.Method == TMethod::Rand36;
  return options.Method == TMethod::Sf36 && (measure.AddedBy != TAddedBy::NormBased || options.NormBased) &&
         (measure.AddedBy != TAddedBy::Sf12 || options.Sf12);
}

// The measures whose figures a record holds under the options, in order.
struct TFigureMeasures {
  std::array<const TMeasure*, MeasureTable.size()> Of{};
  int Count = 0;
};

constexpr TFigureMeasures FigureMeasuresUnder(const TScoreOptions& options) {
  TFigureMeasures figures;
  for (const TMeasure& measure : MeasureTable)
    if (AddedIn(measure, options) && measure.Figure != TFigure::None)
      figures.Of[static_cast<std::size_t>(figures.Count++)] = &measure;
  return figures;
}

// The same, worked out at compile time for each scoring and its options
// rather than for every record.
const TFigureMeasures& FigureMeasures(const TScoreOptions& options);

// The most a record holds: the standard scoring's with both options, or RAND's.
inline constexpr int MostFigures = std::max(FigureMeasuresUnder({.NormBased = true, .Sf12 = true}).Count,
                                            FigureMeasuresUnder({.Method = TMethod::Rand36}).Count);

/*
 * Holds the report's group-comparison words in English and Russian as two constant tables, and
 * returns the one asked for: Russian for TLanguage::Russian, English for any other language. The
 * tables use designated initializers, which C++ requires in member order; a member left out would
 * still compile, as an empty view. The %s entries are printf formats: MethodByPair takes the two
 * column names and MethodWhere the condition, which MethodWhereOr and MethodWhereAnd join with
 * their spaces included.
 */
#include "report/group_words.h"

namespace {

// MethodTests spells out the formulas that WelchTest and KruskalWallisTest compute, including F*
// and its two degrees of freedom. A change to those tests needs the same change here and in the
// Russian table.
constexpr TGroupWords English = {
    .Compared = "Groups compared",
    .ComparedCaption = "The scales and summaries by group, and the tests between the groups",
    .Legend = "The scales",
    .Abbreviation = "Abbreviation",
    .ScaleName = "Scale",
    .Statistic = "Statistic",
    .All = "All",
    .Welch = "Welch's test",
    .KruskalWallis = "Kruskal–Wallis H",
    .N = "n",
    .MeanSd = "mean (SD)",
    .MedianQuartiles = "median [Q1; Q3]",
    .FloorCeiling = "floor / ceiling, %",
    .NotGiven = "not given",
    .FewerThanTwoGroups = "fewer than two groups to compare",
    .AllTied = "every value is tied",
    .LeftOutOf = "left out",
    .EmptyValue = "empty value",
    .FewerThanTwo = "n < 2",
    .NoSpread = "SD 0",
    .NoValues = "no values",
    .Described = "Other columns",
    .Filled = "n (cells with a value)",
    .AlphaN = "Respondents in α",
    .LeftOutByWhere = "Respondents left out by --where",
    .MethodByPair = "Respondents are grouped by the pair of the columns \"%s\" and \"%s\" (--by twice), in the order the "
                    "pairs first appear.",
    .MethodWhere = "The report describes only the respondents with %s (--where); the scored output keeps every row.",
    .MethodWhereOr = " or ",
    .MethodWhereAnd = " and ",
    .MethodTests =
        "Between the groups: Welch's test, for two groups Welch's t with the Welch–Satterthwaite degrees of freedom, "
        "for three or more Welch's F* = [Σw(m − m′)² / (k − 1)] / [1 + 2(k − 2)Λ / (k² − 1)] with w = n / s², "
        "m′ = Σwm / Σw, Λ = Σ(1 − w / Σw)² / (n − 1), on k − 1 and (k² − 1) / (3Λ) degrees of freedom; and the "
        "Kruskal–Wallis H on mid-ranks, corrected for ties, against χ² on k − 1 degrees of freedom. p-values are "
        "two-sided for t. A group with fewer than two values or no spread is left out of Welch's test, the group "
        "of empty values out of both.",
    .ProfileTable = "The mean profile's figures",
    .AxisScale = "Scale",
    .AxisItem = "Item",
    .AxisTScore = "Mean T-score",
    .AxisScore = "Score (0-100)",
    .AxisMissing = "Missing or invalid, %",
};

// Keeps the same %s conversions as English, two in MethodByPair and one in MethodWhere, so either
// table takes the same format arguments. The short labels n and n < 2 stay as in English.
constexpr TGroupWords Russian = {
    .Compared = "Сравнение групп",
    .ComparedCaption = "Шкалы и суммарные показатели по группам и критерии сравнения групп",
    .Legend = "Шкалы",
    .Abbreviation = "Сокращение",
    .ScaleName = "Шкала",
    .Statistic = "Статистика",
    .All = "Все",
    .Welch = "Критерий Уэлча",
    .KruskalWallis = "H Краскела–Уоллиса",
    .N = "n",
    .MeanSd = "среднее (ст. откл.)",
    .MedianQuartiles = "медиана [Q1; Q3]",
    .FloorCeiling = "минимум / максимум, %",
    .NotGiven = "не рассчитан",
    .FewerThanTwoGroups = "меньше двух групп для сравнения",
    .AllTied = "все значения совпадают",
    .LeftOutOf = "не включены",
    .EmptyValue = "пустое значение",
    .FewerThanTwo = "n < 2",
    .NoSpread = "ст. откл. 0",
    .NoValues = "нет значений",
    .Described = "Другие столбцы",
    .Filled = "n (заполнено)",
    .AlphaN = "Респондентов в расчёте α",
    .LeftOutByWhere = "Респондентов исключено по --where",
    .MethodByPair = "Респонденты сгруппированы по парам значений столбцов «%s» и «%s» (--by дважды) в порядке "
                    "первого появления пар.",
    .MethodWhere = "Отчёт описывает только респондентов, у которых %s (--where); в результате оценки сохранены все "
                   "строки.",
    .MethodWhereOr = " или ",
    .MethodWhereAnd = " и ",
    .MethodTests =
        "Сравнение групп: критерий Уэлча — для двух групп t Уэлча со степенями свободы Уэлча–Саттертуэйта, для трёх "
        "и более F* Уэлча = [Σw(m − m′)² / (k − 1)] / [1 + 2(k − 2)Λ / (k² − 1)], где w = n / s², m′ = Σwm / Σw, "
        "Λ = Σ(1 − w / Σw)² / (n − 1), со степенями свободы k − 1 и (k² − 1) / (3Λ); и H Краскела–Уоллиса по "
        "средним рангам с поправкой на совпадения, по распределению χ² с k − 1 степенями свободы. p для t — "
        "двусторонние. Группа меньше чем из двух значений или без разброса не включается в критерий Уэлча, группа "
        "пустых значений — ни в один.",
    .ProfileTable = "Значения среднего профиля",
    .AxisScale = "Шкала",
    .AxisItem = "Вопрос",
    .AxisTScore = "Средний T-балл",
    .AxisScore = "Балл (0-100)",
    .AxisMissing = "Пропущено или неверно, %",
};

}  // namespace

// Returns a reference to a constant table that lives for the whole run.
const TGroupWords& GroupWordsOf(TLanguage language) { return language == TLanguage::Russian ? Russian : English; }

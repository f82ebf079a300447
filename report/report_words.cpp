/*
 * Holds the report's fixed wording in English and Russian, and the number formatting the HTML
 * report uses. Each language is one constexpr TWords filled by designated initialisers, which C++
 * requires in the order TWords declares its fields. WordsOf picks the table, and any language
 * other than Russian gets English. Some fields are printf formats (MethodDecimals,
 * MethodHeaderLine and WithInterviews take %d, MethodBy takes %s) that callers fill with snprintf,
 * so a conversion must stay matched to the argument its caller passes. Decimal and Percentage
 * print numbers with the language's decimal mark, and Percentage shows a dash when the whole is
 * zero.
 */
#include "report/report_words.h"

#include <cmath>
#include <cstdio>

#include "scoring/rounding.h"

namespace {

// The table for English, and for any language WordsOf does not match. Labels ending in ", %" head
// rows or columns whose cells come from Percentage. The Method sentences, Definitions and captions
// state the scoring and statistics rules in words; they are plain text, not tied to the code that
// computes the figures, so a change to those rules must also be made here and in the Russian
// table. The strings are UTF-8 (α, —, ±, √) and go into the page as they are.
constexpr TWords English = {
    .Lang = "en",
    .Title = "SF-36 study report",
    .Study = "Study",
    .Method = "Method",
    .Scales = "Scales",
    .Summaries = "Summaries",
    .Items = "Items",
    .Charts = "Charts",
    .Input = "Input",
    .LinesRead = "Lines read",
    .CasesRead = "Cases read",
    .Respondents = "Respondents",
    .Scored = "Respondents scored",
    .Reported = "Lines or cases reported",
    .RunOn = "Run on",
    .Version = "sf36-score version",
    .Kind = "Kind",
    .Count = "Count",
    .FirstLines = "First lines",
    .FirstCases = "First cases",
    .None = "none",
    .InvalidCells = "Cells out of range or not a number",
    .WrongWidth = "Too many or too few cells",
    .Blank = "Blank lines",
    .NothingAnswered = "No item answered",
    .Sf12Missing = "SF-12 items missing or invalid",
    .Group = "Group",
    .AllRespondents = "All respondents",
    .EmptyGroup = "(empty)",
    .Measure = "Measure",
    .N = "Respondents scored",
    .NotScorable = "Not scorable, %",
    .Mean = "Mean",
    .Sd = "SD",
    .CiLow = "95 % CI, lower",
    .CiHigh = "95 % CI, upper",
    .Median = "Median",
    .Q1 = "Lower quartile",
    .Q3 = "Upper quartile",
    .Minimum = "Minimum",
    .Maximum = "Maximum",
    .Floor = "At the floor (0), %",
    .Ceiling = "At the ceiling (100), %",
    .MeanT = "Mean T-score",
    .Alpha = "Cronbach's α",
    .Item = "Item",
    .ItemName = "Name",
    .Missing = "Missing, %",
    .Invalid = "Invalid, %",
    .Code = "Answer",
    .ProfileCaption = "Mean profile: T-scores with their 95 % confidence intervals; the dashed line is the norm, 50.",
    .ProfileRandCaption = "Mean profile: scale scores (0-100) with their 95 % confidence intervals.",
    .BoxCaption = "Distribution of each scale: minimum, quartiles, median and maximum.",
    .MissingCaption = "Missing or invalid answers by item, in the form's order, %.",
    .FiguresIn = "The figures are in the table",
    .Norm = "norm",
    .MethodStandard =
        "Scored with the standard SF-36 (version 1) scoring: each scale's items recoded and summed, and the sum "
        "transformed to 0-100. A scale is scored where at least half of its items are answered; each missing item "
        "takes the mean of the scale's answered items (the half-scale rule). T-scores (50 + 10 z) and the physical "
        "and mental component summaries (PCS, MCS) use the means, standard deviations and factor score "
        "coefficients of the 1990 US general population.",
    .MethodRand =
        "Scored with the RAND 36-Item Health Survey 1.0 scoring: each item recoded to 0-100 and each scale the "
        "mean of its answered items, with no least number of them; health change is item 2 recoded alone. RAND "
        "defines no norm-based scores.",
    .MethodSf12 =
        "The SF-12 summaries PCS-12 and MCS-12 (--sf12) are computed from the SF-12's 12 items with the 1990 US "
        "norms' weights; a respondent with any of them missing or invalid has neither.",
    .MethodNormBased = "T-scores were added to the output (--norm-based).",
    .MethodDecimals =
        "The output's scores are rounded half away from zero to %d decimals; the report's scale statistics use the "
        "exact scale scores, those of the summaries the scores as printed.",
    .MethodStatistics =
        "Standard deviations divide by n - 1; 95 % confidence intervals of a mean use Student's t with n - 1 "
        "degrees of freedom; medians and quartiles interpolate linearly between order statistics (R's quantile "
        "type 7); Cronbach's α is computed over the respondents who answered all of a scale's items, on the "
        "recoded item values that enter the scale.",
    .MethodHeaderLine = "The header was taken from line %d (--header-line).",
    .MethodBy = "Respondents are grouped by the column \"%s\" (--by), in the order the groups first appear.",
    // The follow-up section.
    .FollowUp = "Change between visits",
    .OrderingFile = "A respondent's interviews are ordered as the file gives them (no --visit).",
    .OrderingDates = "A respondent's interviews are ordered by the visit column read as dates or times.",
    .OrderingNumbers = "A respondent's interviews are ordered by the visit column read as numbers.",
    .OrderingLabels = "A respondent's interviews are ordered by the visit labels in the order --visit-order gives.",
    .MixedDates = "The visit column mixes dates with other text: its values are ordered as labels.",
    .IdRespondents = "Respondents (by --id)",
    .WithInterviews = "With %d interview(s)",
    .WithoutId = "Rows without an id (left out)",
    .WithoutVisit = "Rows without a visit value (left out)",
    .SameVisit = "Two interviews of one respondent at one visit value: the later row used, the earlier left out",
    .BaselineOnly = "With --id, these tables count each respondent's baseline interview only.",
    .AtVisit = "Follow-up at visit",
    .AtInterview = "Follow-up: interview no.",
    .Baseline = "Baseline",
    .Pairs = "Pairs",
    .BaselineMean = "Baseline mean",
    .BaselineSd = "Baseline SD",
    .FollowUpMean = "Follow-up mean",
    .FollowUpSd = "Follow-up SD",
    .MeanChange = "Mean change",
    .ChangeSd = "SD of change",
    .PValue = "p (paired t-test)",
    .EffectSize = "Effect size",
    .Srm = "SRM",
    .ByMcid = "MIC",
    .ByRci = "RCI",
    .Improved = "improved, %",
    .Within = "within, %",
    .Worsened = "worsened, %",
    .Thresholds = "Thresholds",
    .Mcid = "Minimal important change (MIC), points",
    .McidHalfSd = "half the SD of every respondent's baseline",
    .McidGiven = "given (--mcid)",
    .Reliability = "r of the reliable change index",
    .ReliabilityAlpha = "Cronbach's α at baseline",
    .ReliabilityGiven = "given (--reliability)",
    .NoRSummary = "none: a summary has no α (give --reliability)",
    .NoROneItem = "none: a one-item scale has no α (give --reliability)",
    .NoRAlphaOutside = "none: α at baseline is not between 0 and 1 (give --reliability)",
    .NoRNoSpread = "none: the baseline scores do not spread",
    .Definitions =
        "Change is the follow-up's score minus the baseline's (a respondent's first interview). The mean change's "
        "95 % CI and the two-sided p use the paired Student's t with pairs - 1 degrees of freedom. Effect size: mean "
        "change / SD of the pairs' baseline scores; SRM (standardised response mean): mean change / SD of change. "
        "Improved: a change of at least the MIC, worsened: at most -MIC; the MIC is by default half the SD of every "
        "respondent's baseline score (Norman, Sloan and Wyrwich, Med Care 2003;41:582). The reliable change index "
        "(Jacobson and Truax, J Consult Clin Psychol 1991;59:12) is change / (√2 · SD₀ · √(1 - r)), SD₀ the same SD "
        "and r the scale's Cronbach's α at baseline; |RCI| ≥ 1.96 is a reliable change. The percentages by the RCI "
        "are of the pairs where it is had.",
    .ChangeCaption = "Mean change since baseline with its 95 % confidence interval; the dashes mark ± the MIC.",
    .AxisChange = "Mean change, points",
    .VisitProfileCaption = "Profile per visit of the paired respondents: mean T-scores; the dashed line is the norm, 50.",
    .VisitProfileRandCaption = "Profile per visit of the paired respondents: mean scale scores (0-100).",
    .SheetTitle = "SF-36: one respondent's change",
    .Patient = "Respondent",
    .VisitNumber = "No.",
    .VisitValue = "Visit",
    .Days = "Days since baseline",
    .Score = "Score",
    .TScore = "T",
    .SinceBaseline = "since baseline",
    .SincePrevious = "since the previous visit",
    .SheetLegend =
        "Each cell: the score (its T-score under the standard scoring); Δ0 the change since baseline, Δ1 since the previous visit. ▲ improved, ▼ "
        "worsened, = within the MIC; R a reliable change (|RCI| ≥ 1.96), r not reliable.",
    .SheetProfileCaption = "T-scores per visit; the shaded band is the norm's 40-60.",
    .SheetProfileRandCaption = "Scale scores (0-100) per visit.",
    .Continued = "continued; the baseline repeated",
};

// Must fill the same fields as English; a field left out takes whatever default TWords gives it,
// not the English text. Numbers written inside the sentences use the comma decimal mark, matching
// what Decimal prints for Russian, and the %d and %s conversions sit in the same fields as in
// English so the same snprintf calls work for both. The Russian quote marks «» in MethodBy wrap
// the column name where English uses straight quotes.
constexpr TWords Russian = {
    .Lang = "ru",
    .Title = "Отчёт об исследовании SF-36",
    .Study = "Исследование",
    .Method = "Метод",
    .Scales = "Шкалы",
    .Summaries = "Суммарные показатели",
    .Items = "Вопросы",
    .Charts = "Графики",
    .Input = "Входной файл",
    .LinesRead = "Прочитано строк",
    .CasesRead = "Прочитано наблюдений",
    .Respondents = "Респондентов",
    .Scored = "Оценено респондентов",
    .Reported = "Строк или наблюдений с замечаниями",
    .RunOn = "Дата расчёта",
    .Version = "Версия sf36-score",
    .Kind = "Вид",
    .Count = "Число",
    .FirstLines = "Первые строки",
    .FirstCases = "Первые наблюдения",
    .None = "нет",
    .InvalidCells = "Значения вне диапазона или не числа",
    .WrongWidth = "Лишние или недостающие ячейки",
    .Blank = "Пустые строки",
    .NothingAnswered = "Ни один вопрос не отвечен",
    .Sf12Missing = "Пропущены вопросы SF-12",
    .Group = "Группа",
    .AllRespondents = "Все респонденты",
    .EmptyGroup = "(пусто)",
    .Measure = "Показатель",
    .N = "Оценено",
    .NotScorable = "Не оценено, %",
    .Mean = "Среднее",
    .Sd = "Ст. откл.",
    .CiLow = "95 % ДИ, нижняя граница",
    .CiHigh = "95 % ДИ, верхняя граница",
    .Median = "Медиана",
    .Q1 = "Нижний квартиль",
    .Q3 = "Верхний квартиль",
    .Minimum = "Минимум",
    .Maximum = "Максимум",
    .Floor = "На минимуме (0), %",
    .Ceiling = "На максимуме (100), %",
    .MeanT = "Средний T-балл",
    .Alpha = "α Кронбаха",
    .Item = "Вопрос",
    .ItemName = "Имя",
    .Missing = "Пропущено, %",
    .Invalid = "Неверно, %",
    .Code = "Ответ",
    .ProfileCaption = "Средний профиль: T-баллы и их 95 % доверительные интервалы; пунктир — норма, 50.",
    .ProfileRandCaption = "Средний профиль: баллы шкал (0-100) и их 95 % доверительные интервалы.",
    .BoxCaption = "Распределение каждой шкалы: минимум, квартили, медиана и максимум.",
    .MissingCaption = "Пропущенные или неверные ответы по вопросам в порядке анкеты, %.",
    .FiguresIn = "Значения — в таблице",
    .Norm = "норма",
    .MethodStandard =
        "Стандартная оценка SF-36 (версия 1): пункты каждой шкалы перекодированы и сложены, сумма переведена в "
        "шкалу 0-100. Шкала оценивается, если отвечено не меньше половины её пунктов; пропущенный пункт получает "
        "среднее отвеченных пунктов шкалы (правило половины шкалы). T-баллы (50 + 10 z) и суммарные физический и "
        "психологический компоненты (PCS, MCS) рассчитаны по средним, стандартным отклонениям и факторным "
        "коэффициентам общей популяции США 1990 года.",
    .MethodRand =
        "Оценка RAND 36-Item Health Survey 1.0: каждый пункт перекодирован в 0-100, шкала — среднее отвеченных "
        "пунктов, без наименьшего их числа; изменение здоровья — пункт 2, перекодированный отдельно. Нормативных "
        "баллов RAND не задаёт.",
    .MethodSf12 =
        "Суммарные показатели SF-12 PCS-12 и MCS-12 (--sf12) рассчитаны по 12 пунктам SF-12 с весами норм США "
        "1990 года; при пропущенном или неверном пункте они не рассчитываются.",
    .MethodNormBased = "В результат добавлены T-баллы (--norm-based).",
    .MethodDecimals =
        "Баллы результата округлены до %d знаков после запятой (половина — от нуля); статистики шкал в отчёте "
        "рассчитаны по точным баллам шкал, суммарных показателей — по напечатанным.",
    .MethodStatistics =
        "Стандартное отклонение — с делителем n - 1; 95 % доверительный интервал среднего — по распределению "
        "Стьюдента с n - 1 степенями свободы; медиана и квартили — линейная интерполяция между порядковыми "
        "статистиками (тип 7 функции quantile в R); α Кронбаха — по респондентам, ответившим на все пункты шкалы, "
        "на перекодированных значениях пунктов.",
    .MethodHeaderLine = "Заголовок взят из строки %d (--header-line).",
    .MethodBy = "Респонденты сгруппированы по столбцу «%s» (--by) в порядке первого появления групп.",
    .FollowUp = "Изменение между визитами",
    .OrderingFile = "Анкеты респондента упорядочены, как в файле (без --visit).",
    .OrderingDates = "Анкеты респондента упорядочены по столбцу визита, прочитанному как даты или время.",
    .OrderingNumbers = "Анкеты респондента упорядочены по столбцу визита, прочитанному как числа.",
    .OrderingLabels = "Анкеты респондента упорядочены по меткам визита в порядке --visit-order.",
    .MixedDates = "В столбце визита даты смешаны с другим текстом: значения упорядочены как метки.",
    .IdRespondents = "Респондентов (по --id)",
    .WithInterviews = "С числом анкет %d",
    .WithoutId = "Строк без идентификатора (не учтены)",
    .WithoutVisit = "Строк без значения визита (не учтены)",
    .SameVisit = "Две анкеты респондента на одном визите: взята последняя строка, предыдущая не учтена",
    .BaselineOnly = "С --id эти таблицы учитывают только исходную анкету каждого респондента.",
    .AtVisit = "Повторный визит",
    .AtInterview = "Повторная анкета №",
    .Baseline = "Исходно",
    .Pairs = "Пар",
    .BaselineMean = "Среднее исходно",
    .BaselineSd = "Ст. откл. исходно",
    .FollowUpMean = "Среднее повторно",
    .FollowUpSd = "Ст. откл. повторно",
    .MeanChange = "Среднее изменение",
    .ChangeSd = "Ст. откл. изменения",
    .PValue = "p (парный t-критерий)",
    .EffectSize = "Размер эффекта",
    .Srm = "SRM",
    .ByMcid = "МЗИ",
    .ByRci = "ИНИ",
    .Improved = "улучшение, %",
    .Within = "без изменений, %",
    .Worsened = "ухудшение, %",
    .Thresholds = "Пороги",
    .Mcid = "Минимальное значимое изменение (МЗИ), баллы",
    .McidHalfSd = "половина ст. откл. исходных баллов всех респондентов",
    .McidGiven = "задано (--mcid)",
    .Reliability = "r индекса надёжного изменения",
    .ReliabilityAlpha = "α Кронбаха исходно",
    .ReliabilityGiven = "задано (--reliability)",
    .NoRSummary = "нет: у суммарного показателя нет α (задайте --reliability)",
    .NoROneItem = "нет: у шкалы из одного пункта нет α (задайте --reliability)",
    .NoRAlphaOutside = "нет: α исходно не между 0 и 1 (задайте --reliability)",
    .NoRNoSpread = "нет: исходные баллы не различаются",
    .Definitions =
        "Изменение — балл повторной анкеты минус исходный (первой анкеты респондента). 95 % ДИ среднего изменения и "
        "двусторонний p — по парному критерию Стьюдента с числом пар - 1 степенями свободы. Размер эффекта: среднее "
        "изменение / ст. откл. исходных баллов пар; SRM (стандартизованный средний отклик): среднее изменение / ст. "
        "откл. изменения. Улучшение — изменение не меньше МЗИ, ухудшение — не больше -МЗИ; МЗИ по умолчанию — "
        "половина ст. откл. исходных баллов всех респондентов (Norman, Sloan and Wyrwich, Med Care 2003;41:582). "
        "Индекс надёжного изменения, ИНИ (Jacobson and Truax, J Consult Clin Psychol 1991;59:12) — изменение / "
        "(√2 · SD₀ · √(1 - r)), SD₀ — то же ст. откл., r — α Кронбаха шкалы исходно; |ИНИ| ≥ 1,96 — надёжное "
        "изменение. Проценты по ИНИ — от пар, где он есть.",
    .ChangeCaption = "Среднее изменение от исходного и его 95 % доверительный интервал; штрихи — ± МЗИ.",
    .AxisChange = "Среднее изменение, баллы",
    .VisitProfileCaption = "Профиль по визитам у респондентов с парами: средние T-баллы; пунктир — норма, 50.",
    .VisitProfileRandCaption = "Профиль по визитам у респондентов с парами: средние баллы шкал (0-100).",
    .SheetTitle = "SF-36: изменение у одного респондента",
    .Patient = "Респондент",
    .VisitNumber = "№",
    .VisitValue = "Визит",
    .Days = "Дней от исходного",
    .Score = "Балл",
    .TScore = "T",
    .SinceBaseline = "от исходного",
    .SincePrevious = "от предыдущего визита",
    .SheetLegend =
        "В ячейке: балл (T-балл при стандартной оценке); Δ0 — изменение от исходного, Δ1 — от предыдущего визита. ▲ улучшение, ▼ "
        "ухудшение, = в пределах МЗИ; R — надёжное изменение (|ИНИ| ≥ 1,96), r — ненадёжное.",
    .SheetProfileCaption = "T-баллы по визитам; закрашенная полоса — норма 40-60.",
    .SheetProfileRandCaption = "Баллы шкал (0-100) по визитам.",
    .Continued = "продолжение; исходный визит повторён",
};

}  // namespace

// Russian gets its table; every other language gets English.
const TWords& WordsOf(TLanguage language) { return language == TLanguage::Russian ? Russian : English; }

// Each measure carries both titles, and the same rule picks one: Russian or else English.
std::string_view MeasureTitle(const TMeasure& measure, TLanguage language) {
  return language == TLanguage::Russian ? measure.Russian : measure.English;
}

std::string Decimal(double value, int places, TLanguage language) {
  // No "-0.0" for a value that rounds to zero.
  const auto scale = static_cast<double>(PowerOfTen(places));
  // The magnitude is scaled by 10^places and rounded; if that gives zero the value is set to 0 so
  // printf prints no minus sign. E.g. -0.04 at one place: 0.4 rounds to 0, so "0.0" is printed,
  // not "-0.0". A value whose check is not zero keeps its sign and printf rounds its digits.
  if (std::round(std::fabs(value) * scale) == 0) value = 0;
  char text[64];
  // The precision comes from places through the "*" in the format, so one call serves the
  // one-decimal figures and the two-decimal alphas.
  std::snprintf(text, sizeof text, "%.*f", places, value);
  std::string shown = text;
  // Only the decimal point is swapped; neither language gets thousands separators, so 1234.5
  // prints "1234,5" in Russian.
  if (language == TLanguage::Russian)
    for (char& c : shown)
      if (c == '.') c = ',';
  return shown;
}

// A zero whole gives a dash rather than dividing by zero, e.g. for an empty group. Otherwise the
// share is 100·part/whole to one decimal: 1 of 3 gives "33.3", "33,3" in Russian, and 5 of 50
// gives "10.0".
std::string Percentage(std::int64_t part, std::int64_t whole, TLanguage language) {
  return whole == 0 ? "—" : Decimal(100.0 * static_cast<double>(part) / static_cast<double>(whole), 1, language);
}

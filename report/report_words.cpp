#include "report/report_words.h"

#include <cmath>
#include <cstdio>

#include "scoring/rounding.h"

namespace {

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
};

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
};

}  // namespace

const TWords& WordsOf(TLanguage language) { return language == TLanguage::Russian ? Russian : English; }

std::string_view MeasureTitle(const TMeasure& measure, TLanguage language) {
  return language == TLanguage::Russian ? measure.Russian : measure.English;
}

std::string Decimal(double value, int places, TLanguage language) {
  // No "-0.0" for a value that rounds to zero.
  const auto scale = static_cast<double>(PowerOfTen(places));
  if (std::round(std::fabs(value) * scale) == 0) value = 0;
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", places, value);
  std::string shown = text;
  if (language == TLanguage::Russian)
    for (char& c : shown)
      if (c == '.') c = ',';
  return shown;
}

std::string Percentage(std::int64_t part, std::int64_t whole, TLanguage language) {
  return whole == 0 ? "—" : Decimal(100.0 * static_cast<double>(part) / static_cast<double>(whole), 1, language);
}

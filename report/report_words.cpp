#include "report/report_words.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "scoring/rounding.h"

namespace {

constexpr TWords English = {
    "en", "SF-36 study report", "Study", "Method", "Scales", "Summaries", "Items", "Charts",
    "Input", "Lines read", "Cases read", "Respondents", "Respondents scored", "Lines or cases reported",
    "Run on", "sf36-score version",
    "Kind", "Count", "First lines", "First cases", "none",
    "Cells out of range or not a number", "Too many or too few cells", "Blank lines", "No item answered",
    "SF-12 items missing or invalid",
    "Group", "All respondents", "(empty)", "Measure",
    "Respondents scored", "Not scorable, %", "Mean", "SD", "95 % CI, lower", "95 % CI, upper", "Median",
    "Lower quartile", "Upper quartile", "Minimum", "Maximum", "At the floor (0), %", "At the ceiling (100), %",
    "Mean T-score", "Cronbach's α",
    "Item", "Name", "Missing, %", "Invalid, %", "Answer",
    "Mean profile: T-scores with their 95 % confidence intervals; the dashed line is the norm, 50.",
    "Mean profile: scale scores (0-100) with their 95 % confidence intervals.",
    "Distribution of each scale: minimum, quartiles, median and maximum.",
    "Missing or invalid answers by item, in the form's order, %.",
    "The figures are in the table", "norm",
    "Scored with the standard SF-36 (version 1) scoring: each scale's items recoded and summed, and the sum "
    "transformed to 0-100. A scale is scored where at least half of its items are answered; each missing item "
    "takes the mean of the scale's answered items (the half-scale rule). T-scores (50 + 10 z) and the physical "
    "and mental component summaries (PCS, MCS) use the means, standard deviations and factor score "
    "coefficients of the 1990 US general population.",
    "Scored with the RAND 36-Item Health Survey 1.0 scoring: each item recoded to 0-100 and each scale the "
    "mean of its answered items, with no least number of them; health change is item 2 recoded alone. RAND "
    "defines no norm-based scores.",
    "The SF-12 summaries PCS-12 and MCS-12 (--sf12) are computed from the SF-12's 12 items with the 1990 US "
    "norms' weights; a respondent with any of them missing or invalid has neither.",
    "T-scores were added to the output (--norm-based).",
    "The output's scores are rounded half away from zero to %d decimals; the report's scale statistics use the "
    "exact scale scores, those of the summaries the scores as printed.",
    "Standard deviations divide by n - 1; 95 % confidence intervals of a mean use Student's t with n - 1 "
    "degrees of freedom; medians and quartiles interpolate linearly between order statistics (R's quantile "
    "type 7); Cronbach's α is computed over the respondents who answered all of a scale's items, on the "
    "recoded item values that enter the scale.",
    "The header was taken from line %d (--header-line).",
    "Respondents are grouped by the column \"%s\" (--by), in the order the groups first appear.",
};

constexpr TWords Russian = {
    "ru", "Отчёт об исследовании SF-36", "Исследование", "Метод", "Шкалы", "Суммарные показатели", "Вопросы",
    "Графики",
    "Входной файл", "Прочитано строк", "Прочитано наблюдений", "Респондентов", "Оценено респондентов",
    "Строк или наблюдений с замечаниями", "Дата расчёта", "Версия sf36-score",
    "Вид", "Число", "Первые строки", "Первые наблюдения", "нет",
    "Значения вне диапазона или не числа", "Лишние или недостающие ячейки", "Пустые строки",
    "Ни один вопрос не отвечен", "Пропущены вопросы SF-12",
    "Группа", "Все респонденты", "(пусто)", "Показатель",
    "Оценено", "Не оценено, %", "Среднее", "Ст. откл.", "95 % ДИ, нижняя граница", "95 % ДИ, верхняя граница",
    "Медиана", "Нижний квартиль", "Верхний квартиль", "Минимум", "Максимум", "На минимуме (0), %",
    "На максимуме (100), %", "Средний T-балл", "α Кронбаха",
    "Вопрос", "Имя", "Пропущено, %", "Неверно, %", "Ответ",
    "Средний профиль: T-баллы и их 95 % доверительные интервалы; пунктир — норма, 50.",
    "Средний профиль: баллы шкал (0-100) и их 95 % доверительные интервалы.",
    "Распределение каждой шкалы: минимум, квартили, медиана и максимум.",
    "Пропущенные или неверные ответы по вопросам в порядке анкеты, %.",
    "Значения — в таблице", "норма",
    "Стандартная оценка SF-36 (версия 1): пункты каждой шкалы перекодированы и сложены, сумма переведена в "
    "шкалу 0-100. Шкала оценивается, если отвечено не меньше половины её пунктов; пропущенный пункт получает "
    "среднее отвеченных пунктов шкалы (правило половины шкалы). T-баллы (50 + 10 z) и суммарные физический и "
    "психологический компоненты (PCS, MCS) рассчитаны по средним, стандартным отклонениям и факторным "
    "коэффициентам общей популяции США 1990 года.",
    "Оценка RAND 36-Item Health Survey 1.0: каждый пункт перекодирован в 0-100, шкала — среднее отвеченных "
    "пунктов, без наименьшего их числа; изменение здоровья — пункт 2, перекодированный отдельно. Нормативных "
    "баллов RAND не задаёт.",
    "Суммарные показатели SF-12 PCS-12 и MCS-12 (--sf12) рассчитаны по 12 пунктам SF-12 с весами норм США "
    "1990 года; при пропущенном или неверном пункте они не рассчитываются.",
    "В результат добавлены T-баллы (--norm-based).",
    "Баллы результата округлены до %d знаков после запятой (половина — от нуля); статистики шкал в отчёте "
    "рассчитаны по точным баллам шкал, суммарных показателей — по напечатанным.",
    "Стандартное отклонение — с делителем n - 1; 95 % доверительный интервал среднего — по распределению "
    "Стьюдента с n - 1 степенями свободы; медиана и квартили — линейная интерполяция между порядковыми "
    "статистиками (тип 7 функции quantile в R); α Кронбаха — по респондентам, ответившим на все пункты шкалы, "
    "на перекодированных значениях пунктов.",
    "Заголовок взят из строки %d (--header-line).",
    "Респонденты сгруппированы по столбцу «%s» (--by) в порядке первого появления групп.",
};

struct TTitle {
  std::string_view Column, English, Russian;
};
constexpr std::array<TTitle, 21> Titles = {{
    {"PF", "Physical Functioning", "Физическое функционирование"},
    {"RP", "Role-Physical", "Ролевое физическое функционирование"},
    {"BP", "Bodily Pain", "Интенсивность боли"},
    {"GH", "General Health", "Общее состояние здоровья"},
    {"VT", "Vitality", "Жизненная активность"},
    {"SF", "Social Functioning", "Социальное функционирование"},
    {"RE", "Role-Emotional", "Ролевое эмоциональное функционирование"},
    {"MH", "Mental Health", "Психическое здоровье"},
    {"PCS", "Physical Component Summary", "Физический компонент здоровья"},
    {"MCS", "Mental Component Summary", "Психологический компонент здоровья"},
    {"PCS12", "SF-12 Physical Component Summary", "Физический компонент SF-12"},
    {"MCS12", "SF-12 Mental Component Summary", "Психологический компонент SF-12"},
    {"RAND_PF", "Physical functioning", "Физическое функционирование"},
    {"RAND_RP", "Role limitations due to physical health", "Ролевые ограничения из-за физического здоровья"},
    {"RAND_RE", "Role limitations due to emotional problems", "Ролевые ограничения из-за эмоциональных проблем"},
    {"RAND_EF", "Energy/fatigue", "Энергия/утомление"},
    {"RAND_EWB", "Emotional well-being", "Эмоциональное благополучие"},
    {"RAND_SF", "Social functioning", "Социальное функционирование"},
    {"RAND_PAIN", "Pain", "Боль"},
    {"RAND_GH", "General health", "Общее здоровье"},
    {"RAND_HC", "Health change", "Изменение здоровья"},
}};

}  // namespace

const TWords& WordsOf(TLanguage language) { return language == TLanguage::Russian ? Russian : English; }

std::string_view MeasureTitle(std::string_view column, TLanguage language) {
  for (const TTitle& title : Titles)
    if (title.Column == column) return language == TLanguage::Russian ? title.Russian : title.English;
  return column;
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

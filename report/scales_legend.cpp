/*
 * Writes the HTML legend table: a caption and a header row taken from the group words, then a row
 * for each study measure giving its name and its full title in the report's language.
 */
#include "report/scales_legend.h"

#include "report/group_words.h"

std::string ScalesLegend(const TStudy& study, TLanguage language) {
  const TGroupWords& w = GroupWordsOf(language);
  std::string out = "<table id=\"legend\" class=\"legend\"><caption>" + std::string(w.Legend) +
                    "</caption><thead><tr><th scope=\"col\">" + std::string(w.Abbreviation) +
                    "</th><th scope=\"col\">" + std::string(w.ScaleName) + "</th></tr></thead><tbody>\n";
  // Rows follow Measures() order, and each row's data-measure attribute carries the measure's
  // name.
  for (const TStudyMeasure& measure : study.Measures())
    out += "<tr data-measure=\"" + std::string(measure.Measure->Name) + "\"><th scope=\"row\">" +
           std::string(measure.Measure->Name) + "</th><td>" + std::string(MeasureTitle(*measure.Measure, language)) +
           "</td></tr>\n";
  return out + "</tbody></table>\n";
}

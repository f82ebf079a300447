/*
 * Builds the whole report as one HTML string. ReportHtml fills a TWriter with the study, the
 * heading, the language's two word tables and the optional follow-up data, and writes the head
 * with the embedded style sheet. It then calls the sections in a fixed order: study counts,
 * method, group comparison when grouped, follow-up when given, scales, items and charts. Each
 * section appends to the writer's Out buffer, so the order of calls is the order on the page. The
 * heading's input name and version and the --by and --where names and values pass through Escaped
 * before they enter the markup.
 */
#include "report/report_html.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

#include "report/comparison_table.h"
#include "report/group_words.h"
#include "report/html_text.h"
#include "report/report_charts.h"
#include "report/scales_legend.h"
#include "report/student_t.h"
#include "report/title_row.h"
#include "scoring/item_names.h"
#include "scoring/items.h"

namespace {

// Goes into the head's style element, so the page needs no outside sheet. On screen a titled table
// shows its caption and hides the title row; in print the caption is hidden and the title row,
// part of thead, which is a repeated header group, names the group again on each page the table
// runs onto.
constexpr const char* Style = R"(
@page { size: A4; margin: 14mm; }
body { font: 14px/1.4 "Liberation Sans", Arial, sans-serif; color: #111; max-width: 62em; margin: 0 auto; padding: 0 8px; }
h1 { font-size: 1.5em; overflow-wrap: anywhere; }
h2 { font-size: 1.25em; border-bottom: 1px solid #999; margin-top: 1.6em; }
h3 { font-size: 1.05em; }
p { max-width: 48em; }
table { border-collapse: collapse; margin: 0.6em 0 1.2em; font-size: 12px; }
caption { text-align: left; font-weight: bold; padding: 0.2em 0; overflow-wrap: anywhere; }
th, td { border: 1px solid #bbb; padding: 2px 4px; }
td { text-align: right; font-variant-numeric: tabular-nums; }
th { background: #eee; font-weight: normal; text-align: left; }
thead th { text-align: center; }
thead { display: table-header-group; }
tr, figure, .chart { break-inside: avoid; page-break-inside: avoid; }
figure { margin: 0.8em 0 1.4em; }
figcaption { font-size: 12px; margin-top: 0.3em; }
svg { width: 100%; height: auto; max-width: 40em; display: block; }
svg.key { display: inline; width: 2.4em; height: 0.9em; vertical-align: baseline; }
.kv th { width: 50%; }
.legend td { text-align: left; }
.compared td.test { text-align: left; }
.compared th { white-space: nowrap; }
.compared tbody.block { break-inside: avoid; page-break-inside: avoid; }
.compared tbody.block th[scope="rowgroup"] { vertical-align: top; font-weight: bold; }
.wide { overflow-x: auto; }
.compared td { white-space: nowrap; }
.compared td.test { white-space: normal; }
.compared tr[data-stat="welch"] > * { border-top: 2px solid #999; }
tr.title-row th { text-align: left; font-weight: bold; background: #fff; border: none; padding-left: 0; }
h1, h2, h3, caption { break-after: avoid; page-break-after: avoid; }
.keep { break-inside: avoid; page-break-inside: avoid; }
.legend, #profile-table, #lines { break-inside: avoid; page-break-inside: avoid; }
@media screen { tr.title-row { display: none; } }
@media print { table.titled > caption { display: none; } .compared { font-size: 10px; } .compared td { white-space: normal; }
  .wide { overflow: visible; } }
)";

// Counts are printed as plain digits, with no grouping separator in either language.
std::string Number(std::int64_t n) { return std::to_string(n); }

// Holds one page's inputs by reference plus the Out buffer; it lives only inside ReportHtml, so
// the referenced objects outlive it. W supplies the general words and G the words from
// GroupWordsOf.
struct TWriter {
  const TStudy& Study;
  const TReportHeading& Heading;
  TLanguage Language;
  // Null without --id; when set, the scales section reads FollowUp->Baselines instead of Study.
  const TFollowUpReport* FollowUp;
  const TWords& W;
  const TGroupWords& G;
  std::string Out;

  // Table figures get one decimal and the language's decimal mark, a comma in Russian.
  std::string One(double value) const { return Decimal(value, 1, Language); }
  std::string Percent(std::int64_t part, std::int64_t whole) const { return Percentage(part, whole, Language); }
  // The group word is prefixed only for a grouped study; otherwise the name stands alone.
  std::string GroupTitle(const TGroupStats& group) const {
    const std::string name = GroupName(Study, group, Language);
    return Study.Grouped() ? std::string(W.Group) + ": " + name : name;
  }

  // Key and value go in as given: callers escape input text themselves, as the input name and
  // version rows do.
  void Row(std::string_view key, const std::string& value) {
    Out += "<tr><th scope=\"row\">" + std::string(key) + "</th><td>" + value + "</td></tr>\n";
  }

  void StudySection() {
    Out += "<section id=\"study\"><h2>" + std::string(W.Study) + "</h2>\n<table class=\"kv\" id=\"study-table\">\n";
    Row(W.Input, Escaped(Heading.InputName));
    // Only the label follows whether the input was read as cases or lines; the number is LinesRead
    // in both.
    Row(Study.Cases() ? W.CasesRead : W.LinesRead, Number(Study.LinesRead()));
    Row(W.Respondents, Number(Study.Respondents()));
    Row(W.Scored, Number(Study.Scored()));
    // The left-out count is shown only when at least one --where condition was given.
    if (!Study.Columns().Where.empty()) Row(G.LeftOutByWhere, Number(Study.LeftOut()));
    Row(W.Reported, Number(Study.Reported()));
    Row(W.RunOn, Heading.Date);
    Row(W.Version, Escaped(Heading.Version));
    Out += "</table>\n<table id=\"lines\"><thead><tr><th scope=\"col\">" + std::string(W.Kind) +
           "</th><th scope=\"col\">" + std::string(W.Count) + "</th><th scope=\"col\">" +
           std::string(Study.Cases() ? W.FirstCases : W.FirstLines) + "</th></tr></thead><tbody>\n";
    // Indexed by k up to LineKindCount, so these labels must stay in TLineKind's order and as many
    // as its kinds.
    const std::string_view kinds[] = {W.InvalidCells, W.WrongWidth, W.Blank, W.NothingAnswered, W.Sf12Missing};
    for (int k = 0; k < LineKindCount; ++k) {
      // The SF-12 row is left out when the options have no Sf12.
      if (k == static_cast<int>(TLineKind::Sf12Missing) && !Study.Options().Sf12) continue;
      const TLineCount& count = Study.Lines()[static_cast<std::size_t>(k)];
      std::string first;
      // Joins the kind's kept first line numbers with ", ", e.g. {3, 17, 40} gives "3, 17, 40";
      // with none kept the None word is shown.
      for (std::int64_t line : count.First) first += (first.empty() ? "" : ", ") + Number(line);
      Out += "<tr data-kind=\"" + std::to_string(k) + "\"><th scope=\"row\">" + std::string(kinds[k]) + "</th><td>" +
             Number(count.Count) + "</td><td>" + (first.empty() ? std::string(W.None) : first) + "</td></tr>\n";
    }
    Out += "</tbody></table></section>\n";
  }

  void MethodSection() {
    const TScoreOptions& o = Study.Options();
    Out += "<section id=\"method\"><h2>" + std::string(W.Method) + "</h2>\n<p>" +
           std::string(o.Method == TMethod::Rand36 ? W.MethodRand : W.MethodStandard) + "</p>\n";
    if (o.Sf12) Out += "<p>" + std::string(W.MethodSf12) + "</p>\n";
    if (o.NormBased) Out += "<p>" + std::string(W.MethodNormBased) + "</p>\n";
    // One buffer serves every formatted paragraph here; each words format carries one conversion
    // that matches the argument passed, %d for the numbers and %s for the escaped names.
    char text[600];
    std::snprintf(text, sizeof text, std::string(W.MethodDecimals).c_str(), o.Decimals);
    Out += "<p>" + std::string(text) + "</p>\n";
    // The header-line sentence appears only when the options hold a positive header line.
    if (o.HeaderLine > 0) {
      std::snprintf(text, sizeof text, std::string(W.MethodHeaderLine).c_str(), o.HeaderLine);
      Out += "<p>" + std::string(text) + "</p>\n";
    }
    const TReportColumns& columns = Study.Columns();
    // One --by column uses MethodBy, two use the pair sentence with both names escaped; the text
    // is printed below only when By is not empty.
    if (columns.By.size() == 1)
      std::snprintf(text, sizeof text, std::string(W.MethodBy).c_str(), Escaped(columns.By[0]).c_str());
    else if (columns.By.size() == 2)
      std::snprintf(text, sizeof text, std::string(G.MethodByPair).c_str(), Escaped(columns.By[0]).c_str(),
                    Escaped(columns.By[1]).c_str());
    if (!columns.By.empty()) Out += "<p>" + std::string(text) + "</p>\n";
    // The --where sentence is added only when conditions exist, built by WhereText.
    if (!columns.Where.empty()) Out += "<p>" + WhereText() + "</p>\n";
    Out += "<p>" + std::string(W.MethodStatistics) + "</p>\n";
    // The sentence about the tests appears only for a grouped study, as only then is the
    // comparison section written.
    if (Study.Grouped()) Out += "<p>" + std::string(G.MethodTests) + "</p>\n";
    Out += "</section>\n";
  }

  // The --where conditions in words: "site = A or B and sex = f".
  std::string WhereText() const {
    // Values of one condition are each escaped, wrapped in «» and joined by the or-word;
    // conditions are joined by the and-word, and the whole goes into the MethodWhere sentence.
    std::string conditions;
    for (const TWhere& where : Study.Columns().Where) {
      std::string values;
      for (const std::string& value : where.Values)
        values += (values.empty() ? "" : std::string(G.MethodWhereOr)) + "«" + Escaped(value) + "»";
      conditions += (conditions.empty() ? "" : std::string(G.MethodWhereAnd)) + Escaped(where.Column) + " = " + values;
    }
    // A text longer than the buffer is cut by snprintf at its size.
    char text[2000];
    std::snprintf(text, sizeof text, std::string(G.MethodWhere).c_str(), conditions.c_str());
    return text;
  }

  // A table's first header row: its group's name, repeated on each printed page it runs onto.
  std::string GroupRow(const TGroupStats& group, std::size_t columns) const {
    return TitleRow(GroupTitle(group), columns);
  }

  // Called only for a grouped study; the comparison table sits in a .wide div, which scrolls
  // sideways on screen and is left unclipped in print.
  void ComparedSection() {
    Out += "<section id=\"groups\"><h2>" + std::string(G.Compared) + "</h2>\n" + ScalesLegend(Study, Language) +
           "<div class=\"wide\">" + ComparisonTable(Study, Language) + "</div>\n</section>\n";
  }

  // One table of measures as columns, statistics as rows.
  void MeasureTable(const TGroupStats& group, std::size_t g, std::size_t from, std::size_t to, bool scales) {
    const std::vector<TStudyMeasure>& measures = Study.Measures();
    // Ids run "scales-0", "scales-1" and so on by group index, and "summaries-0" and so on for the
    // summaries, so each table on the page has its own id.
    const std::string id = std::string(scales ? "scales-" : "summaries-") + std::to_string(g);
    // The title row spans the label column plus one per measure in [from, to): from 0 to 8 spans 9
    // cells.
    Out += "<table id=\"" + id + "\" class=\"titled\"><caption>" + GroupTitle(group) + "</caption><thead>" +
           GroupRow(group, to - from + 1) + "<tr><th scope=\"col\">" + std::string(W.Measure) + "</th>";
    for (std::size_t m = from; m < to; ++m) {
      const TMeasure& measure = *measures[m].Measure;
      // The title attribute gives the measure's full title in the page's language; the header cell
      // shows its short name.
      Out += "<th scope=\"col\" data-measure=\"" + std::string(measure.Name) + "\" title=\"" +
             std::string(MeasureTitle(measure, Language)) + "\">" + std::string(measure.Name) + "</th>";
    }
    Out += "</tr></thead><tbody>\n";
    // Writes one statistic row: cell is called for each measure index m in [from, to) with that
    // measure's counts in the group.
    const auto row = [&](std::string_view stat, std::string_view label,
                         const std::function<std::string(std::size_t, const TValueCounts&)>& cell) {
      Out += "<tr data-stat=\"" + std::string(stat) + "\"><th scope=\"row\">" + std::string(label) + "</th>";
      for (std::size_t m = from; m < to; ++m) Out += "<td>" + cell(m, group.Measures[m]) + "</td>";
      Out += "</tr>\n";
    };
    // Wraps a figure so a measure with no scored respondents shows a dash instead of statistics of
    // an empty sample.
    const auto shown = [&](auto figure) {
      return [figure](std::size_t, const TValueCounts& v) { return v.Count() == 0 ? std::string("—") : figure(v); };
    };
    // When MeanInterval gives no interval, the cell shows a dash; otherwise its low or high bound
    // to one decimal.
    const auto interval = [&](const TValueCounts& v, bool upper) {
      const auto ci = MeanInterval(v.Count(), v.Mean(), v.StandardDeviation());
      return ci ? One(upper ? ci->High : ci->Low) : std::string("—");
    };
    row("n", W.N, [](std::size_t, const TValueCounts& v) { return Number(v.Count()); });
    // The share of the group's respondents without this measure: 50 respondents with 45 scored
    // gives 5 of 50, shown "10.0".
    row("not-scorable", W.NotScorable,
        [&](std::size_t, const TValueCounts& v) { return Percent(group.Respondents - v.Count(), group.Respondents); });
    row("mean", W.Mean, shown([this](const TValueCounts& v) { return One(v.Mean()); }));
    row("sd", W.Sd, shown([this](const TValueCounts& v) {
          // StandardDeviation may give no value; the cell then shows a dash.
          const auto sd = v.StandardDeviation();
          return sd ? One(*sd) : std::string("—");
        }));
    row("ci-low", W.CiLow, shown([&](const TValueCounts& v) { return interval(v, false); }));
    row("ci-high", W.CiHigh, shown([&](const TValueCounts& v) { return interval(v, true); }));
    row("median", W.Median, shown([this](const TValueCounts& v) { return One(v.Quantile(0.5)); }));
    row("q1", W.Q1, shown([this](const TValueCounts& v) { return One(v.Quantile(0.25)); }));
    row("q3", W.Q3, shown([this](const TValueCounts& v) { return One(v.Quantile(0.75)); }));
    row("min", W.Minimum, shown([this](const TValueCounts& v) { return One(v.Minimum()); }));
    row("max", W.Maximum, shown([this](const TValueCounts& v) { return One(v.Maximum()); }));
    // Summary tables end after the maximum; the floor, ceiling, T-score and alpha rows are written
    // only for scales.
    if (!scales) return EndTable();
    // The floor and ceiling rows are the shares of scored respondents whose score is 0 or 100, of
    // v.Count().
    row("floor", W.Floor, shown([this](const TValueCounts& v) { return Percent(v.CountOf(0), v.Count()); }));
    row("ceiling", W.Ceiling, shown([this](const TValueCounts& v) { return Percent(v.CountOf(100), v.Count()); }));
    // The mean T-score row appears only when the group has T-scores, read at the same measure
    // index m.
    if (!group.TScores.empty())
      row("mean-t", W.MeanT, [&](std::size_t m, const TValueCounts&) {
        const TMoments& t = group.TScores[m];
        return t.Count() == 0 ? std::string("—") : One(t.Mean());
      });
    row("alpha", W.Alpha, [&](std::size_t m, const TValueCounts&) {
      // Alphas may have fewer entries than the measures and an entry may have no value; both show
      // a dash. Alpha gets two decimals.
      if (m >= group.Alphas.size()) return std::string("—");
      const auto alpha = group.Alphas[m].Value();
      return alpha ? Decimal(*alpha, 2, Language) : std::string("—");
    });
    row("alpha-n", G.AlphaN, [&](std::size_t m, const TValueCounts&) {
      // The number of respondents the alpha was computed over, or a dash where the group has no
      // alpha entry for m.
      return m < group.Alphas.size() ? Number(group.Alphas[m].Count()) : std::string("—");
    });
    EndTable();
  }
  void EndTable() { Out += "</tbody></table>\n"; }

  void ScalesSection() {
    Out += "<section id=\"scales\"><h2>" + std::string(W.Scales) + "</h2>\n";
    if (FollowUp) Out += "<p id=\"baseline-only\">" + std::string(W.BaselineOnly) + "</p>\n";
    // With --id the per-scale tables describe the baselines-only study, and the note above says
    // so; otherwise Study itself.
    const TStudy& study = FollowUp ? FollowUp->Baselines : Study;
    // The legend is written here only for an ungrouped study; a grouped page has one in the
    // comparison section.
    if (!study.Grouped()) Out += ScalesLegend(study, Language);
    // Measures [0, Scales()) are the scales; any after them are summaries, written as a second set
    // of tables under their own heading.
    const auto scales = static_cast<std::size_t>(study.Scales());
    for (std::size_t g = 0; g < study.Groups().size(); ++g) MeasureTable(study.Groups()[g], g, 0, scales, true);
    if (study.Measures().size() > scales) {
      Out += "<h3>" + std::string(W.Summaries) + "</h3>\n";
      for (std::size_t g = 0; g < study.Groups().size(); ++g)
        MeasureTable(study.Groups()[g], g, scales, study.Measures().size(), false);
    }
    Out += "</section>\n";
  }

  // One table per group, one row per item from 1 to ItemCount: missing and invalid shares of the
  // group's respondents, then counts of answer codes 1 to 6. The title row spans 10 cells: item,
  // name, missing, invalid and the six codes.
  void ItemsSection() {
    Out += "<section id=\"items\"><h2>" + std::string(W.Items) + "</h2>\n";
    for (std::size_t g = 0; g < Study.Groups().size(); ++g) {
      const TGroupStats& group = Study.Groups()[g];
      Out += "<table id=\"items-" + std::to_string(g) + "\" class=\"titled\"><caption>" + GroupTitle(group) +
             "</caption><thead>" + GroupRow(group, 10) + "<tr><th scope=\"col\">" + std::string(W.Item) +
             "</th><th scope=\"col\">" +
             std::string(W.ItemName) + "</th><th scope=\"col\">" + std::string(W.Missing) + "</th><th scope=\"col\">" +
             std::string(W.Invalid) + "</th>";
      for (int code = 1; code <= 6; ++code)
        Out += "<th scope=\"col\" data-code=\"" + std::to_string(code) + "\">" + std::string(W.Code) + " " +
               std::to_string(code) + "</th>";
      Out += "</tr></thead><tbody>\n";
      for (int item = 1; item <= ItemCount; ++item) {
        // Both arrays are indexed by the item's number; the missing share subtracts invalid from
        // slot 0, so slot 0 counts invalid answers too. E.g. slot 0 of 7 and 2 invalid among 100
        // respondents gives 5.0 missing and 2.0 invalid.
        const auto& codes = group.Codes[static_cast<std::size_t>(item)];
        const std::int64_t invalid = group.Invalid[static_cast<std::size_t>(item)];
        Out += "<tr data-item=\"" + std::to_string(item) + "\"><th scope=\"row\">" + FormLabel(item) + "</th><td>" +
               std::string(ScaleItemName(item)) + "</td><td>" + Percent(codes[0] - invalid, group.Respondents) +
               "</td><td>" + Percent(invalid, group.Respondents) + "</td>";
        // Codes above the item's last code leave an empty cell, so every row keeps six code
        // columns.
        for (int code = 1; code <= 6; ++code)
          Out += "<td>" + (code <= LastCode(item) ? Number(codes[static_cast<std::size_t>(code)]) : std::string()) +
                 "</td>";
        Out += "</tr>\n";
      }
      EndTable();
    }
    Out += "</section>\n";
  }

  // One profile chart for the study, then a box chart per group and a missing-answers chart per
  // group, titled as the group's tables are.
  void ChartsSection() {
    Out += "<section id=\"charts\"><h2>" + std::string(W.Charts) + "</h2>\n";
    Out += ProfileChart(Study, Language);
    for (std::size_t g = 0; g < Study.Groups().size(); ++g) Out += BoxChart(Study, g, GroupTitle(Study.Groups()[g]), Language);
    for (std::size_t g = 0; g < Study.Groups().size(); ++g)
      Out += MissingChart(Study, g, GroupTitle(Study.Groups()[g]), Language);
    Out += "</section>\n";
  }
};

}  // namespace

// followUp is null without --id; the study, heading and follow-up data must outlive the call, as
// the writer holds them by reference.
std::string ReportHtml(const TStudy& study, const TReportHeading& heading, TLanguage language,
                       const TFollowUpReport* followUp) {
  TWriter w{study, heading, language, followUp, WordsOf(language), GroupWordsOf(language), {}};
  // The page's lang attribute and title come from the chosen language's words; the input name is
  // escaped in both title and h1.
  w.Out = "<!DOCTYPE html>\n<html lang=\"" + std::string(w.W.Lang) + "\">\n<head>\n<meta charset=\"utf-8\">\n" +
          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" + std::string(w.W.Title) +
          ": " + Escaped(heading.InputName) + "</title>\n<style>" + Style + "</style>\n</head>\n<body>\n<h1>" +
          std::string(w.W.Title) + ": " + Escaped(heading.InputName) + "</h1>\n";
  w.StudySection();
  w.MethodSection();
  // The comparison comes only for a grouped study and the follow-up section only with --id, both
  // before the per-scale tables.
  if (study.Grouped()) w.ComparedSection();
  if (followUp) w.Out += FollowUpSection(followUp->Visits, study, followUp->Figures, followUp->Readable, language);
  w.ScalesSection();
  w.ItemsSection();
  w.ChartsSection();
  w.Out += "</body>\n</html>\n";
  return w.Out;
}

/*
 * Builds the HTML of the groups' comparison table as one string: TComparison holds the study, the
 * language and its word sets, and appends to Out as Table walks the measures and then the
 * --describe columns. Each block is a tbody whose first row carries a rowspan header naming the
 * measure or column; each row then has one cell per group and a last one for all respondents
 * pooled. Rows and test cells carry data- attributes, the test's with exact figures beside the
 * rounded text.
 */
#include "report/comparison_table.h"

#include <cstdio>

#include "report/group_tests.h"
#include "report/group_words.h"
#include "report/html_text.h"
#include "report/report_charts.h"
#include "report/title_row.h"

namespace {

constexpr const char* Separator = " · ";

// A figure in an attribute, whole, for a reader of the page to check.
std::string Exact(double value) {
  char text[40];
  // %.17g gives enough significant digits for any double to read back as the same value, unlike
  // the one to three decimals shown.
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

struct TComparison {
  const TStudy& Study;
  TLanguage Language;
  const TWords& W;
  const TGroupWords& G;
  std::string Out;

  // Figures other than a test's statistic, p and integer df show one decimal in the language's
  // decimal mark.
  std::string One(double value) const { return Decimal(value, 1, Language); }

  // A row of a measure's or column's block: a figure per group and for all.
  void Row(std::string_view stat, std::string_view label, const std::vector<std::string>& cells,
           const std::string& lead = "") {
    Out += "<tr data-stat=\"" + std::string(stat) + "\">" + lead + "<th scope=\"row\">" + std::string(label) + "</th>";
    for (const std::string& cell : cells) Out += "<td>" + cell + "</td>";
    Out += "</tr>\n";
  }

  std::string MeanSd(const TValueCounts& v) const {
    // An empty group shows a dash; where values exist but StandardDeviation gives nothing, the
    // mean still shows with a dash for the spread.
    if (v.Count() == 0) return "—";
    const auto sd = v.StandardDeviation();
    return One(v.Mean()) + " (" + (sd ? One(*sd) : std::string("—")) + ")";
  }
  std::string Quartiles(const TValueCounts& v) const {
    if (v.Count() == 0) return "—";
    // Median with its quartiles, as "50.0 [25.0; 75.0]" where the mark is a point.
    return One(v.Quantile(0.5)) + " [" + One(v.Quantile(0.25)) + "; " + One(v.Quantile(0.75)) + "]";
  }
  std::string Percent(std::int64_t part, std::int64_t whole) const { return Percentage(part, whole, Language); }

  // One figure of each group's and all's values, for a row.
  template <typename TValues, typename TFigure>
  static std::vector<std::string> Cells(const std::vector<const TValues*>& values, TFigure figure) {
    std::vector<std::string> cells;
    for (const TValues* v : values) cells.push_back(figure(*v));
    return cells;
  }

  // A test's row: its figures across the groups' and all's columns.
  void TestRow(const TGroupTest& test, std::string_view id, std::string_view label) {
    // Spanning the groups' columns and the all column, the cell with the row's label and the
    // block's rowspan header fills the header's groups + 3 columns.
    std::string cell = "<td class=\"test\" colspan=\"" + std::to_string(Study.Groups().size() + 1) + "\" data-test=\"" +
                       std::string(id) + "\"";
    std::string leftOut;
    for (const auto& [g, why] : test.LeftOut) {
      // A reason is looked up by its enum's integer value, so this array's order must follow the
      // enum's.
      const std::string_view reasons[] = {G.EmptyValue, G.FewerThanTwo, G.NoSpread, G.NoValues};
      // Each left-out group adds its index to data-left-out, comma separated, and its name with
      // the reason to the visible text.
      cell += leftOut.empty() ? " data-left-out=\"" : ",";
      cell += std::to_string(g);
      leftOut += (leftOut.empty() ? "" : "; ") + GroupName(Study, Study.Groups()[g], Language) + " (" +
                 Escaped(reasons[static_cast<int>(why)]) + ")";
    }
    // The attribute's quote is closed once, after all indices, and only where one was opened.
    if (!leftOut.empty()) cell += "\"";
    std::string shown;
    if (test.NotGiven != TNotGiven::Given) {
      cell += std::string(" data-not-given=\"") + (test.NotGiven == TNotGiven::AllTied ? "tied" : "groups") + "\">";
      shown = std::string(G.NotGiven) + ": " +
              std::string(test.NotGiven == TNotGiven::AllTied ? G.AllTied : G.FewerThanTwoGroups);
    } else {
      // data-df2 is written only where the test has a second degree of freedom (Second > 0).
      cell += " data-statistic=\"" + Exact(test.Statistic) + "\" data-df1=\"" + Exact(test.First) + "\"" +
              (test.Second > 0 ? " data-df2=\"" + Exact(test.Second) + "\"" : std::string()) + " data-p=\"" +
              Exact(test.P) + "\">";
      // Welch shows t where test.T is set, else F*; the other test shows H. The first df has one
      // decimal for t, none otherwise; p = 0.0213 gives "p = 0.021" and p = 0.0004 gives "p <
      // 0.001".
      shown = std::string(id == "welch" ? (test.T ? "t" : "F*") : "H") + " = " + Decimal(test.Statistic, 2, Language) +
              Separator + "df = " + (test.T ? One(test.First) : Decimal(test.First, 0, Language)) +
              (test.Second > 0 ? "; " + One(test.Second) : std::string()) + Separator + "p " +
              (test.P < 0.001 ? "&lt; " + Decimal(0.001, 3, Language) : "= " + Decimal(test.P, 3, Language));
    }
    if (!leftOut.empty()) shown += std::string(Separator) + std::string(G.LeftOutOf) + ": " + leftOut;
    Out += "<tr data-stat=\"" + std::string(id) + "\"><th scope=\"row\">" + std::string(label) + "</th>" + cell +
           shown + "</td></tr>\n";
  }

  void MeasureBlock(std::size_t m) {
    const TMeasure& measure = *Study.Measures()[m].Measure;
    const bool scale = measure.ReportAs == TReportAs::Scale;
    // n, mean (SD), median [quartiles] and the two test rows make five, a scale's floor-ceiling
    // row six; this must match the rows written below, or the rowspan header spans the wrong rows.
    const std::size_t rows = scale ? 6 : 5;
    TValueCounts all;
    std::vector<const TValueCounts*> values;
    std::vector<TTestedGroup> tested;
    for (const TGroupStats& group : Study.Groups()) {
      values.push_back(&group.Measures[m]);
      // The tests get only the groups, never the pooled counts.
      tested.push_back({&group.Measures[m], group.Unnamed});
      // Pooling every group's counts gives all respondents' figures from the same values as the
      // groups'.
      all.Add(group.Measures[m]);
    }
    values.push_back(&all);
    Out += "<tbody class=\"block\" data-measure=\"" + std::string(measure.Name) + "\">\n";
    Row("n", G.N, Cells(values, [](const TValueCounts& v) { return std::to_string(v.Count()); }),
        "<th scope=\"rowgroup\" rowspan=\"" + std::to_string(rows) + "\" title=\"" +
            std::string(MeasureTitle(measure, Language)) + "\">" + std::string(measure.Name) + "</th>");
    Row("mean-sd", G.MeanSd, Cells(values, [this](const TValueCounts& v) { return MeanSd(v); }));
    Row("median-quartiles", G.MedianQuartiles, Cells(values, [this](const TValueCounts& v) { return Quartiles(v); }));
    if (scale) {
      Row("floor-ceiling", G.FloorCeiling, Cells(values, [this](const TValueCounts& v) {
            // Shares at 0 and at 100, the scale's floor and ceiling: 3 and 6 of 60 respondents
            // give 5 and 10 percent.
            return v.Count() == 0 ? std::string("—")
                                  : Percent(v.CountOf(0), v.Count()) + " / " + Percent(v.CountOf(100), v.Count());
          }));
    }
    TestRow(WelchTest(tested), "welch", G.Welch);
    TestRow(KruskalWallisTest(tested), "kruskal-wallis", G.KruskalWallis);
    Out += "</tbody>\n";
  }

  void DescribedBlock(std::size_t k) {
    const TDescribedColumn& column = Study.Described()[k];
    const std::string& name = Study.Columns().Describe[k];
    TDescribedCells all;
    std::vector<const TDescribedCells*> cells;
    for (const TGroupStats& group : Study.Groups()) {
      const TDescribedCells& own = group.Described[k];
      cells.push_back(&own);
      all.Numbers.Add(own.Numbers);
      all.Filled += own.Filled;
      // A group's Counts may be shorter than another's, so the pooled Counts grows to the longest.
      if (all.Counts.size() < own.Counts.size()) all.Counts.resize(own.Counts.size());
      for (std::size_t v = 0; v < own.Counts.size(); ++v) all.Counts[v] += own.Counts[v];
    }
    cells.push_back(&all);
    // One header row plus mean and median for a numeric column, else a row per value: a column
    // holding "yes" and "no" gives three rows.
    const std::size_t rows = 1 + (column.Numeric() ? 2 : column.Values().size());
    Out += "<tbody class=\"block\" data-column=\"" + Escaped(name) + "\">\n";
    Row("n", G.Filled, Cells(cells, [](const TDescribedCells& c) { return std::to_string(c.Filled); }),
        "<th scope=\"rowgroup\" rowspan=\"" + std::to_string(rows) + "\">" + Escaped(name) + "</th>");
    if (column.Numeric()) {
      Row("mean-sd", G.MeanSd, Cells(cells, [this](const TDescribedCells& c) { return MeanSd(c.Numbers); }));
      Row("median-quartiles", G.MedianQuartiles,
          Cells(cells, [this](const TDescribedCells& c) { return Quartiles(c.Numbers); }));
    } else {
      for (std::size_t v = 0; v < column.Values().size(); ++v) {
        Row("value", Escaped(column.Values()[v]), Cells(cells, [&](const TDescribedCells& c) {
              // A group whose Counts ends before this value held none of it; the percentage is of
              // the group's filled cells.
              const std::int64_t count = v < c.Counts.size() ? c.Counts[v] : 0;
              return std::to_string(count) + " (" + Percent(count, c.Filled) + " %)";
            }));
      }
    }
    Out += "</tbody>\n";
  }

  void Table() {
    Out += "<table id=\"compared\" class=\"compared titled\"><caption>" + std::string(G.ComparedCaption) +
           "</caption><thead>" + TitleRow(std::string(G.ComparedCaption), Study.Groups().size() + 3) +
           "<tr><th scope=\"col\">" + std::string(W.Measure) + "</th><th scope=\"col\">" + std::string(G.Statistic) +
           "</th>";
    for (std::size_t g = 0; g < Study.Groups().size(); ++g)
      Out += "<th scope=\"col\" data-group=\"" + std::to_string(g) + "\">" +
             GroupName(Study, Study.Groups()[g], Language) + "</th>";
    Out += "<th scope=\"col\" data-group=\"all\">" + std::string(G.All) + "</th></tr></thead>\n";
    for (std::size_t m = 0; m < Study.Measures().size(); ++m) MeasureBlock(m);
    // The heading row before the --describe blocks spans all groups + 3 columns and appears only
    // where there are such columns.
    if (!Study.Described().empty())
      Out += "<tbody><tr><th scope=\"colgroup\" colspan=\"" + std::to_string(Study.Groups().size() + 3) + "\">" +
             std::string(G.Described) + "</th></tr></tbody>\n";
    for (std::size_t k = 0; k < Study.Described().size(); ++k) DescribedBlock(k);
    Out += "</table>\n";
  }
};

}  // namespace

std::string ComparisonTable(const TStudy& study, TLanguage language) {
  TComparison table{study, language, WordsOf(language), GroupWordsOf(language), {}};
  table.Table();
  return table.Out;
}

/*
 * Builds the report's charts as SVG text inside HTML figures. Each chart calls Open, adds a grid
 * and axis titles, places one band per measure or item along x, then closes with a caption via
 * Close. The TAxis mapping sets where every value lands vertically. Groups and visits are told
 * apart by a colour, a dash pattern and a marker shape, all picked from the same index. When there
 * is more than one line, the lines get names at their ends, and the profile charts also append a
 * table of their figures.
 */
#include "report/report_charts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include "report/follow_up_section.h"
#include "report/group_words.h"
#include "report/html_text.h"
#include "report/student_t.h"
#include "scoring/item_names.h"
#include "scoring/items.h"

namespace {

// One colour per group index. VisitLinesChart and DirectLabels wrap the index with a modulo, while
// ProfileChart indexes it directly.
constexpr std::array<const char*, MostGroups> Colours = {"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e",
                                                         "#9467bd", "#8c564b", "#e377c2", "#7f7f7f",
                                                         "#bcbd22", "#17becf", "#393b79", "#637939"};
// Each group's marker and line pattern, so that a greyscale print tells them apart as colour does.
constexpr std::array<const char*, 6> Dashes = {"", "6 3", "2 2", "8 3 2 3", "12 4", "1 4"};
// The viewBox size and margins in SVG units. The plot area runs from Left to Width - Right across,
// which is 568 units, and from Top to Height - Bottom down, which is 252 units.
constexpr int Width = 640, Height = 320, Left = 56, Right = 16, Top = 16, Bottom = 52;
// Room at the profile's right for each line's group name.
constexpr int LabelRoom = 120;

// Formats with one decimal, so 123.456 becomes "123.5". The values are plot positions, which are
// small enough for the 32-character buffer.
std::string Coordinate(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

struct TAxis {
  double Low, High;
  // Maps a value to an SVG y, with High at Top and Low at Height - Bottom. On a 0–100 axis, 50
  // gives 16 + 0.5 × 252 = 142.
  double Y(double value) const { return Top + (High - value) / (High - Low) * (Height - Top - Bottom); }
};

// The style is inserted verbatim, so the caller supplies whole attributes such as stroke="…".
std::string Line(double x1, double y1, double x2, double y2, const std::string& style) {
  return "<line x1=\"" + Coordinate(x1) + "\" y1=\"" + Coordinate(y1) + "\" x2=\"" + Coordinate(x2) + "\" y2=\"" +
         Coordinate(y2) + "\" " + style + "/>";
}

// The text is inserted unescaped, so callers pass text that is already HTML. The `more` argument
// is placed inside the tag and must begin with a space.
std::string Text(double x, double y, const std::string& text, const std::string& anchor,
                 const std::string& more = "") {
  return "<text x=\"" + Coordinate(x) + "\" y=\"" + Coordinate(y) + "\" text-anchor=\"" + anchor +
         "\" font-size=\"11\"" + more + ">" + text + "</text>";
}

// The titles of both axes: x's under its labels, y's turned along its axis.
std::string AxisTitles(const std::string& x, const std::string& y, double right) {
  // The vertical midpoint of the plot area is 16 + 252 / 2 = 142. The y title is rotated by −90°
  // about (14, 142), so it reads from bottom to top.
  const double middle = Top + (Height - Top - Bottom) / 2.0;
  return Text((Left + right) / 2, Height - 6, x, "middle", " class=\"axis-title\" data-axis=\"x\" font-weight=\"bold\"") +
         Text(14, middle, y, "middle",
              " class=\"axis-title\" data-axis=\"y\" font-weight=\"bold\" transform=\"rotate(-90 14 " +
                  Coordinate(middle) + ")\"");
}

// Group g's marker at (x, y): a circle, square, triangle, diamond, down
// triangle or cross, filled for the first six groups and hollow after.
std::string Marker(std::size_t g, double x, double y, const std::string& colour) {
  // Shapes repeat every six groups, and from the seventh group onward they are white-filled. For
  // example, group 7 has 7 % 6 = 1 and is drawn as a hollow square.
  const std::string fill = g < 6 ? colour : "#fff";
  const std::string paint = "fill=\"" + fill + "\" stroke=\"" + colour + "\" stroke-width=\"1.5\"";
  // Turns a list of corner offsets around (x, y) into one polygon with the shared paint.
  const auto polygon = [&](std::initializer_list<std::pair<double, double>> corners) {
    std::string points;
    for (const auto& [dx, dy] : corners) points += Coordinate(x + dx) + "," + Coordinate(y + dy) + " ";
    return "<polygon class=\"marker\" points=\"" + points + "\" " + paint + "/>";
  };
  switch (g % 6) {
    case 0: return "<circle class=\"marker\" cx=\"" + Coordinate(x) + "\" cy=\"" + Coordinate(y) + "\" r=\"3.5\" " + paint + "/>";
    case 1: return polygon({{-3.5, -3.5}, {3.5, -3.5}, {3.5, 3.5}, {-3.5, 3.5}});
    case 2: return polygon({{0, -4.5}, {4, 3}, {-4, 3}});
    case 3: return polygon({{0, -4.5}, {4.5, 0}, {0, 4.5}, {-4.5, 0}});
    case 4: return polygon({{0, 4.5}, {4, -3}, {-4, -3}});
    default: return polygon({{-1.5, -4.5}, {1.5, -4.5}, {1.5, -1.5}, {4.5, -1.5}, {4.5, 1.5}, {1.5, 1.5}, {1.5, 4.5},
                             {-1.5, 4.5}, {-1.5, 1.5}, {-4.5, 1.5}, {-4.5, -1.5}, {-1.5, -1.5}});
  }
}

std::string DashOf(std::size_t g) {
  // Dash patterns also cycle every six groups. The empty first pattern adds no attribute, which
  // gives a solid line.
  const std::string dash = Dashes[g % Dashes.size()];
  return dash.empty() ? "" : " stroke-dasharray=\"" + dash + "\"";
}

// A small picture of group g's line and marker, for the caption's key.
std::string Key(std::size_t g, const std::string& colour) {
  // A 28×10 picture with the line across and the marker at its centre (14, 5). It is hidden from
  // screen readers because the group name beside it in the caption carries the meaning.
  return "<svg class=\"key\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 28 10\" aria-hidden=\"true\">" +
         Line(1, 5, 27, 5, "stroke=\"" + colour + "\" stroke-width=\"1.5\"" + DashOf(g)) + Marker(g, 14, 5, colour) +
         "</svg>";
}

// Each line's name at its last point (`ends`: the point's height, the
// line), moved apart where two would overlap; dark text beside the line's
// own marker, so that a pale colour's name stays legible in greyscale.
std::string DirectLabels(std::vector<std::pair<double, std::size_t>> ends, double right,
                         const std::function<std::string(std::size_t)>& name) {
  // Sorting by y, from the top down, lets each label be pushed at least 12 units below the one
  // above it. For example, heights 100, 105 and 110 become 100, 112 and 124.
  std::sort(ends.begin(), ends.end());
  for (std::size_t k = 1; k < ends.size(); ++k) ends[k].first = std::max(ends[k].first, ends[k - 1].first + 12);
  std::string svg;
  // The marker sits 10 units past the plot's right edge and the name 18 units past it, both inside
  // LabelRoom.
  for (const auto& [y, g] : ends)
    svg += Marker(g, right + 10, y, Colours[g % Colours.size()]) +
           Text(right + 18, y + 4, name(g), "start",
                " class=\"direct-label\" data-group=\"" + std::to_string(g) + "\" fill=\"#222\"");
  return svg;
}

// The y axis with a grid line every `step`, to `right`.
std::string Grid(const TAxis& axis, double step, TLanguage language, double right = Width - Right) {
  std::string svg;
  // Steps from Low to High. The 1e-9 slack keeps the top grid line when repeated additions of a
  // fractional step, such as High / 5, overshoot slightly.
  for (double v = axis.Low; v <= axis.High + 1e-9; v += step) {
    svg += Line(Left, axis.Y(v), right, axis.Y(v), "stroke=\"#ddd\"");
    // The tick value is right-aligned 4 units left of the plot and lowered by 4 to sit centred on
    // its line.
    svg += Text(Left - 4, axis.Y(v) + 4, Decimal(v, 0, language), "end");
  }
  return svg;
}

std::string Open(const std::string& id, const std::string& label) {
  // The label is used both as aria-label and as the SVG title, so it names the chart for assistive
  // technology.
  return "<figure class=\"chart\" id=\"" + id + "\">\n<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
         std::to_string(Width) + " " + std::to_string(Height) + "\" role=\"img\" aria-label=\"" + label + "\">" +
         "<title>" + label + "</title>";
}

std::string Close(const std::string& caption) { return "</svg>\n<figcaption>" + caption + "</figcaption>\n</figure>\n"; }

struct TMean {
  // A point's mean and the bounds of its interval.
  double Mean, Low, High;
};

// A single value's interval is the value itself.
std::optional<TMean> MeanOf(std::int64_t count, double mean, std::optional<double> sd) {
  // A measure with no values yields no point, which leaves a gap in the line and a dash in the
  // table. When MeanInterval gives nothing, the interval collapses to the mean.
  if (count == 0) return std::nullopt;
  const auto interval = MeanInterval(count, mean, sd);
  return interval ? TMean{mean, interval->Low, interval->High} : TMean{mean, mean, mean};
}

// The profile's point for measure `m` of a group: its mean T-score, or under RAND its mean score.
std::optional<TMean> ProfilePoint(const TGroupStats& group, std::size_t m) {
  // Uses the group's T-score moments when the group has any, and otherwise its raw measure counts.
  if (!group.TScores.empty()) {
    const TMoments& t = group.TScores[m];
    return MeanOf(t.Count(), t.Mean(), t.StandardDeviation());
  }
  const TValueCounts& v = group.Measures[m];
  return MeanOf(v.Count(), v.Mean(), v.StandardDeviation());
}

}  // namespace

std::string ProfileChart(const TStudy& study, TLanguage language) {
  const TWords& w = WordsOf(language);
  const TGroupWords& gw = GroupWordsOf(language);
  const bool norm = study.Options().Method == TMethod::Sf36;
  // Outside SF-36, the last of study.Scales() measures is left off the profile.
  const auto scales = static_cast<std::size_t>(norm ? study.Scales() : study.Scales() - 1);
  const auto& groups = study.Groups();
  const bool labelled = groups.size() > 1;
  // With more than one group, the plot narrows by LabelRoom to leave space for the names at the
  // line ends.
  const double right = Width - Right - (labelled ? LabelRoom : 0);
  TAxis axis{0, 100};
  if (norm) {
    // Starting at 50 keeps the norm line in range. The bounds are then rounded outward to tens
    // with a further ten of margin, so low 38.2 and high 61.7 give an axis of 20–80.
    double low = 50, high = 50;
    for (const TGroupStats& group : groups)
      for (std::size_t m = 0; m < scales; ++m)
        if (const auto p = ProfilePoint(group, m)) {
          low = std::min(low, p->Low);
          high = std::max(high, p->High);
        }
    axis = {std::floor(low / 10) * 10 - 10, std::ceil(high / 10) * 10 + 10};
  }
  const std::string caption(norm ? w.ProfileCaption : w.ProfileRandCaption);
  std::string svg = Open("profile", caption) + Grid(axis, 10, language, right) +
                    AxisTitles(std::string(gw.AxisScale), std::string(norm ? gw.AxisTScore : gw.AxisScore), right);
  // Each scale gets an equal band, with its label at the band's centre.
  const double band = (right - Left) / static_cast<double>(scales);
  const auto x = [&](std::size_t m, std::size_t g) {
    // Several groups are spread over half a band so their intervals do not overlap, running from
    // −band/4 for the first group to +band/4 for the last. A single group gets no offset, which
    // also avoids dividing by groups.size() − 1 = 0.
    const double spread = labelled ? band * 0.5 : 0;
    const double offset = labelled ? spread * (static_cast<double>(g) / static_cast<double>(groups.size() - 1) - 0.5) : 0;
    return Left + band * (static_cast<double>(m) + 0.5) + offset;
  };
  for (std::size_t m = 0; m < scales; ++m)
    svg += Text(Left + band * (static_cast<double>(m) + 0.5), Height - Bottom + 16,
                std::string(study.Measures()[m].Measure->Name), "middle");
  // The norm mean of 50 is shown as a dashed black line.
  if (norm) svg += Line(Left, axis.Y(50), right, axis.Y(50), "stroke=\"#000\" stroke-dasharray=\"6 4\"");
  std::string legend;
  // Each line's name at its last point, moved apart where two would overlap.
  std::vector<std::pair<double, std::size_t>> ends;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const std::string colour = Colours[g];
    std::string points, markers;
    // Stays at −1 when the group has no point. Any real y is at least Top, so −1 means there is no
    // end label.
    double last = -1;
    for (std::size_t m = 0; m < scales; ++m) {
      const auto p = ProfilePoint(groups[g], m);
      if (!p) continue;
      points += Coordinate(x(m, g)) + "," + Coordinate(axis.Y(p->Mean)) + " ";
      // The interval whiskers go straight into the SVG before the polyline, so the line and
      // markers paint over them.
      svg += Line(x(m, g), axis.Y(p->Low), x(m, g), axis.Y(p->High), "stroke=\"" + colour + "\"");
      markers += Marker(g, x(m, g), axis.Y(p->Mean), colour);
      last = axis.Y(p->Mean);
    }
    svg += "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"1.5\"" +
           DashOf(g) + "/>" + markers;
    if (labelled && last >= 0) ends.emplace_back(last, g);
    // The caption key is built only for several groups. A single group is named by the caption
    // alone.
    if (labelled) legend += " " + Key(g, colour) + " " + GroupName(study, groups[g], language);
  }
  svg += DirectLabels(ends, right, [&](std::size_t g) { return GroupName(study, groups[g], language); });
  std::string table = "<table id=\"profile-table\"><caption>" + std::string(gw.ProfileTable) + "</caption><thead><tr><th scope=\"col\">" +
                      std::string(w.Group) + "</th><th scope=\"col\"></th>";
  for (std::size_t m = 0; m < scales; ++m)
    table += "<th scope=\"col\">" + std::string(study.Measures()[m].Measure->Name) + "</th>";
  table += "</tr></thead><tbody>\n";
  for (std::size_t g = 0; g < groups.size(); ++g) {
    // Each group gets three rows, for the mean, the interval's low bound and its high bound, and
    // data-stat names which one a row holds.
    const std::string_view labels[] = {norm ? w.MeanT : w.Mean, w.CiLow, w.CiHigh};
    const char* stats[] = {"mean", "ci-low", "ci-high"};
    for (int s = 0; s < 3; ++s) {
      table += "<tr data-group=\"" + std::to_string(g) + "\" data-stat=\"" + stats[s] + "\"><th scope=\"row\">" +
               GroupName(study, groups[g], language) + "</th><th scope=\"row\">" + std::string(labels[s]) + "</th>";
      for (std::size_t m = 0; m < scales; ++m) {
        const auto p = ProfilePoint(groups[g], m);
        table += "<td>" + (p ? Decimal(s == 0 ? p->Mean : s == 1 ? p->Low : p->High, 1, language) : std::string("—")) + "</td>";
      }
      table += "</tr>\n";
    }
  }
  table += "</tbody></table>\n";
  return svg + Close(caption + legend) + table;
}

std::string BoxChart(const TStudy& study, std::size_t group, const std::string& title, TLanguage language) {
  const TWords& w = WordsOf(language);
  const TGroupStats& stats = study.Groups()[group];
  // Unlike the profile, the box chart draws all of study.Scales() under every method, on a fixed
  // 0–100 axis with grid lines every 20.
  const auto scales = static_cast<std::size_t>(study.Scales());
  const TAxis axis{0, 100};
  const std::string caption = title + ". " + std::string(w.BoxCaption) + " " + std::string(w.FiguresIn) +
                              " <a href=\"#scales-" + std::to_string(group) + "\">" + std::string(w.Scales) + "</a>.";
  const TGroupWords& gw = GroupWordsOf(language);
  std::string svg = Open("box-" + std::to_string(group), title + ": " + std::string(w.BoxCaption)) +
                    Grid(axis, 20, language) + AxisTitles(std::string(gw.AxisScale), std::string(gw.AxisScore), Width - Right);
  const double band = static_cast<double>(Width - Left - Right) / static_cast<double>(scales);
  for (std::size_t m = 0; m < scales; ++m) {
    const double centre = Left + band * (static_cast<double>(m) + 0.5);
    svg += Text(centre, Height - Bottom + 16, std::string(study.Measures()[m].Measure->Name), "middle");
    const TValueCounts& v = stats.Measures[m];
    // An empty measure keeps its label but gets no box.
    if (v.Count() == 0) continue;
    // Because y is inverted, q3 lies above q1. The box starts at q3 and is q1 − q3 tall, with at
    // least 1 unit so equal quartiles still show.
    const double q1 = axis.Y(v.Quantile(0.25)), q3 = axis.Y(v.Quantile(0.75)), half = band * 0.25;
    // The whisker from minimum to maximum is drawn first so the box covers its middle.
    svg += Line(centre, axis.Y(v.Minimum()), centre, axis.Y(v.Maximum()), "stroke=\"#555\"");
    svg += "<rect x=\"" + Coordinate(centre - half) + "\" y=\"" + Coordinate(q3) + "\" width=\"" + Coordinate(2 * half) +
           "\" height=\"" + Coordinate(std::max(q1 - q3, 1.0)) + "\" fill=\"#cfe0f3\" stroke=\"#1f77b4\"/>";
    // The median is drawn as a thick red bar across the box.
    svg += Line(centre - half, axis.Y(v.Quantile(0.5)), centre + half, axis.Y(v.Quantile(0.5)),
                "stroke=\"#d62728\" stroke-width=\"2\"");
  }
  return svg + Close(caption);
}

std::string MissingChart(const TStudy& study, std::size_t group, const std::string& title, TLanguage language) {
  const TWords& w = WordsOf(language);
  const TGroupStats& stats = study.Groups()[group];
  double most = 0;
  // Indexed by item number from 1 to ItemCount, so slot 0 is unused. Each item's bar is the share
  // of respondents counted under code 0.
  std::array<double, ItemCount + 1> percent{};
  for (int item = 1; item <= ItemCount; ++item) {
    const auto i = static_cast<std::size_t>(item);
    // A group with no respondents shows 0 % rather than dividing by zero.
    percent[i] = stats.Respondents == 0 ? 0 : 100.0 * static_cast<double>(stats.Codes[i][0]) / static_cast<double>(stats.Respondents);
    most = std::max(most, percent[i]);
  }
  // The axis top is the largest percentage rounded up to tens, but at least 10. For example, 23 %
  // gives 30, with grid lines every 6.
  const TAxis axis{0, std::max(10.0, std::ceil(most / 10) * 10)};
  const std::string caption = title + ". " + std::string(w.MissingCaption) + " " + std::string(w.FiguresIn) +
                              " <a href=\"#items-" + std::to_string(group) + "\">" + std::string(w.Items) + "</a>.";
  const TGroupWords& gw = GroupWordsOf(language);
  std::string svg = Open("missing-" + std::to_string(group), title + ": " + std::string(w.MissingCaption)) +
                    Grid(axis, axis.High / 5, language) +
                    AxisTitles(std::string(gw.AxisItem), std::string(gw.AxisMissing), Width - Right);
  const double band = static_cast<double>(Width - Left - Right) / ItemCount;
  for (int item = 1; item <= ItemCount; ++item) {
    // Each item gets an equal band, and its bar is inset by 1 unit on each side.
    const double left = Left + band * (item - 1);
    const double top = axis.Y(percent[static_cast<std::size_t>(item)]);
    svg += "<rect x=\"" + Coordinate(left + 1) + "\" y=\"" + Coordinate(top) + "\" width=\"" + Coordinate(band - 2) +
           "\" height=\"" + Coordinate(axis.Y(0) - top) + "\" fill=\"#ff7f0e\"/>";
    // Form labels are rotated −60° and anchored at their end, so they slant down to the left from
    // under their bar.
    svg += "<text x=\"" + Coordinate(left + band / 2) + "\" y=\"" + Coordinate(Height - Bottom + 12) +
           "\" text-anchor=\"end\" font-size=\"9\" transform=\"rotate(-60 " + Coordinate(left + band / 2) + " " +
           Coordinate(Height - Bottom + 12) + ")\">" + FormLabel(item) + "</text>";
  }
  return svg + Close(caption);
}

std::string GroupName(const TStudy& study, const TGroupStats& group, TLanguage language) {
  const TWords& w = WordsOf(language);
  // An ungrouped study has a single group named for all respondents.
  if (!study.Grouped()) return std::string(w.AllRespondents);
  std::string name;
  for (const std::string& part : group.Parts)
    name += (name.empty() ? "" : " × ") + (part.empty() ? std::string(w.EmptyGroup) : Escaped(part));
  return name;
}

std::string ChangeChart(const TVisitStudy& visits, const TFollowUpFigures& figures, std::size_t followUp,
                        const std::string& title, TLanguage language) {
  const TWords& w = WordsOf(language);
  const std::vector<TChangeMeasure>& measures = visits.Measures();
  std::vector<TPairedFigures> shown;
  // Starting at 1 keeps the axis at least ±1 when every figure is zero or missing.
  double most = 1;
  for (std::size_t m = 0; m < measures.size(); ++m) {
    // The paired figures are computed once per measure and reused when drawing.
    const TPairedFigures& f = shown.emplace_back(PairedFigures(figures.All[followUp][m]));
    for (const auto& v : {f.MeanChange, f.CiLow, f.CiHigh, measures[m].Mcid})
      if (v) most = std::max(most, std::fabs(*v));
  }
  // The grid step grows with the largest magnitude. For example, most = 13 gives step 5 and reach
  // 15, so the axis runs from −15 to 15 around zero.
  const double step = most > 20 ? 10 : most > 8 ? 5 : most > 4 ? 2 : 1;
  const double reach = std::ceil(most / step) * step;
  const TAxis axis{-reach, reach};
  const std::string id = "change-chart-" + std::to_string(followUp);
  const std::string caption = title + ". " + std::string(w.ChangeCaption) + " " + std::string(w.FiguresIn) +
                              " <a href=\"#follow-up-" + std::to_string(followUp) + "\">" + title + "</a>.";
  const TGroupWords& gw = GroupWordsOf(language);
  std::string svg = Open(id, title + ": " + std::string(w.ChangeCaption)) + Grid(axis, step, language) +
                    AxisTitles(std::string(gw.AxisScale), std::string(w.AxisChange), Width - Right);
  svg += Line(Left, axis.Y(0), Width - Right, axis.Y(0), "stroke=\"#000\"");
  const double band = static_cast<double>(Width - Left - Right) / static_cast<double>(measures.size());
  for (std::size_t m = 0; m < measures.size(); ++m) {
    const double centre = Left + band * (static_cast<double>(m) + 0.5), half = band * 0.3;
    svg += Text(centre, Height - Bottom + 16, std::string(measures[m].Measure->Name), "middle");
    // Dashed red bars at plus and minus the measure's minimal important change, within its band
    // only.
    if (const auto& mcid = measures[m].Mcid)
      for (double edge : {*mcid, -*mcid})
        svg += Line(centre - half, axis.Y(edge), centre + half, axis.Y(edge),
                    "stroke=\"#d62728\" stroke-dasharray=\"4 3\" stroke-width=\"1.5\"");
    const TPairedFigures& f = shown[m];
    // Without a mean change, a measure keeps only its label and its change marks. The interval is
    // drawn only when it exists.
    if (!f.MeanChange) continue;
    if (f.CiLow) svg += Line(centre, axis.Y(*f.CiLow), centre, axis.Y(*f.CiHigh), "stroke=\"#1f77b4\" stroke-width=\"2\"");
    svg += "<circle cx=\"" + Coordinate(centre) + "\" cy=\"" + Coordinate(axis.Y(*f.MeanChange)) +
           "\" r=\"4\" fill=\"#1f77b4\"/>";
  }
  return svg + Close(caption);
}

std::string VisitLinesChart(const std::string& id, const std::string& caption, const std::vector<std::string_view>& scales,
                            const std::vector<TVisitLine>& lines, TNormMark norm, TLanguage language) {
  TAxis axis{0, 100};
  if (norm != TNormMark::None) {
    // Starting at 40–60 keeps the norm band or line in range. Bounds are rounded outward to tens
    // with no extra margin, so 33–67 gives 30–70.
    double low = 40, high = 60;
    for (const TVisitLine& line : lines)
      for (const auto& v : line.Values)
        if (v) {
          low = std::min(low, *v);
          high = std::max(high, *v);
        }
    axis = {std::floor(low / 10) * 10, std::ceil(high / 10) * 10};
  }
  const TGroupWords& gw = GroupWordsOf(language);
  const bool labelled = lines.size() > 1;
  const double right = Width - Right - (labelled ? LabelRoom : 0);
  std::string svg = Open(id, caption);
  // The norm band is drawn first so that the grid and the lines paint over it.
  if (norm == TNormMark::Band)
    svg += "<rect x=\"" + Coordinate(Left) + "\" y=\"" + Coordinate(axis.Y(60)) + "\" width=\"" +
           Coordinate(right - Left) + "\" height=\"" + Coordinate(axis.Y(40) - axis.Y(60)) + "\" fill=\"#e8f1e4\"/>";
  svg += Grid(axis, 10, language, right) +
         AxisTitles(std::string(gw.AxisScale), std::string(norm == TNormMark::None ? gw.AxisScore : gw.AxisTScore), right);
  if (norm == TNormMark::Line) svg += Line(Left, axis.Y(50), right, axis.Y(50), "stroke=\"#000\" stroke-dasharray=\"6 4\"");
  const double band = (right - Left) / static_cast<double>(scales.size());
  const auto x = [&](std::size_t m) { return Left + band * (static_cast<double>(m) + 0.5); };
  for (std::size_t m = 0; m < scales.size(); ++m) svg += Text(x(m), Height - Bottom + 16, std::string(scales[m]), "middle");
  std::string legend;
  std::vector<std::pair<double, std::size_t>> ends;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    // Colours wrap after the last one, while dashes and markers cycle every six lines.
    const std::string colour = Colours[k % Colours.size()];
    std::string points, markers;
    double last = -1;
    for (std::size_t m = 0; m < scales.size(); ++m) {
      const auto& v = lines[k].Values[m];
      if (!v) continue;
      points += Coordinate(x(m)) + "," + Coordinate(axis.Y(*v)) + " ";
      markers += Marker(k, x(m), axis.Y(*v), colour);
      last = axis.Y(*v);
    }
    svg += "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"1.5\"" +
           DashOf(k) + "/>" + markers;
    if (labelled && last >= 0) ends.emplace_back(last, k);
    // Unlike ProfileChart, this adds a key to the caption even when there is only one line.
    legend += " " + Key(k, colour) + " " + lines[k].Name;
  }
  svg += DirectLabels(ends, right, [&](std::size_t k) { return lines[k].Name; });
  return svg + Close(caption + legend);
}

std::string VisitProfileChart(const TVisitStudy& visits, const TFollowUpFigures& figures,
                              const std::function<std::string(std::string_view)>& readable, TLanguage language) {
  const TWords& w = WordsOf(language);
  const bool norm = visits.Options().Method == TMethod::Sf36;
  std::vector<std::string_view> scales;
  for (std::size_t m : figures.ProfileMeasures) scales.push_back(visits.Measures()[m].Measure->Name);
  const auto means = [](const TProfile& profile) {
    std::vector<std::optional<double>> values;
    // A scale with no values becomes an empty slot, which leaves a gap in the chart and a dash in
    // the table.
    for (const TMoments& v : profile) values.push_back(v.Count() ? std::optional<double>(v.Mean()) : std::nullopt);
    return values;
  };
  // Baseline comes first, followed by one line per follow-up. FollowUpGroups is indexed in step
  // with figures.FollowUps.
  std::vector<TVisitLine> lines{{std::string(w.Baseline), means(figures.Baselines)}};
  for (std::size_t f = 0; f < figures.FollowUps.size(); ++f)
    lines.push_back({FollowUpTitle(visits.FollowUpGroups()[f], readable, language), means(figures.FollowUps[f])});
  const std::string caption(norm ? w.VisitProfileCaption : w.VisitProfileRandCaption);
  std::string table = "<table id=\"visit-profile-table\"><caption>" + caption + "</caption><thead><tr><th scope=\"col\">" +
                      std::string(w.VisitValue) + "</th>";
  for (std::string_view name : scales) table += "<th scope=\"col\">" + std::string(name) + "</th>";
  table += "</tr></thead><tbody>\n";
  for (std::size_t k = 0; k < lines.size(); ++k) {
    // data-visit is −1 for the baseline row and 0, 1, … for the follow-ups.
    table += "<tr data-visit=\"" + std::to_string(static_cast<int>(k) - 1) + "\"><th scope=\"row\">" + lines[k].Name + "</th>";
    for (const auto& v : lines[k].Values) table += "<td>" + (v ? Decimal(*v, 1, language) : std::string("—")) + "</td>";
    table += "</tr>\n";
  }
  table += "</tbody></table>\n";
  // Under SF-36 the chart marks only the line at 50, never the 40–60 band.
  return VisitLinesChart("visit-profile", caption, scales, lines, norm ? TNormMark::Line : TNormMark::None, language) + table;
}

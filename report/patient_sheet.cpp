/*
 * Builds one respondent's printable HTML sheet. Every interview is scored and shown side by side
 * with its change from the baseline and from the previous interview, split into pages that each
 * repeat the baseline. PatientSheet fills TSheet's Interviews and Scores, both indexed by the
 * interview's place k among the respondent's visits, and ProfileMeasures. It then writes the head,
 * Thresholds, the legend and each Page. Page asks Cell for each measure and shown interview, and
 * Cell asks Change for the judged differences. FindRespondent gives the respondent whose trimmed
 * id matches.
 */
#include "report/patient_sheet.h"

#include <vector>

#include "report/follow_up_figures.h"
#include "report/html_text.h"
#include "report/report_charts.h"
#include "text/text.h"

namespace {

// The sheet's own stylesheet. .page + .page starts a new printed page before every page but the
// first, and .up and .down colour Mark's arrows.
constexpr const char* Style = R"(
@page { size: A4; margin: 12mm; }
body { font: 11px/1.3 "Liberation Sans", Arial, sans-serif; color: #111; max-width: 62em; margin: 0 auto; padding: 0 8px; }
h1 { font-size: 1.4em; margin: 0 0 0.3em; overflow-wrap: anywhere; }
p { margin: 0.3em 0; }
table { border-collapse: collapse; margin: 0.4em 0; width: 100%; }
th, td { border: 1px solid #bbb; padding: 1px 3px; vertical-align: top; }
td { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
th { background: #eee; font-weight: normal; text-align: left; }
thead th { text-align: center; }
.page + .page { break-before: page; page-break-before: always; }
figure { margin: 0.4em 0; break-inside: avoid; }
figcaption { font-size: 10px; }
svg { width: 100%; height: auto; max-width: 36em; display: block; }
svg.key { display: inline; width: 2.4em; height: 0.9em; vertical-align: baseline; }
.up { color: #2ca02c; } .down { color: #d62728; }
)";

// Profile follows ProfileMeasures place by place.
struct TVisitScores {
  TVisitStudy::TScoresOf Scores;
  std::vector<std::optional<double>> Profile;
};

std::string Signed(double value, TLanguage language) {
  const std::string shown = Decimal(value, 1, language);
  // A plus sign is added only where the rounded text has a digit other than zero: 0.04 shows as
  // "0.0" with none, and 2.0 as "+2.0". Negatives stay as Decimal writes them.
  return value > 0 && shown.find_first_not_of("0.,") != std::string::npos ? "+" + shown : shown;
}

std::string Mark(std::optional<int> sign) {
  if (!sign) return "";
  // Gives an up arrow for improved, a down arrow for worsened, "=" for within, and nothing when
  // the change cannot be judged.
  return *sign > 0 ? "<span class=\"up\">▲</span>" : *sign < 0 ? "<span class=\"down\">▼</span>" : "=";
}

struct TSheet {
  const TVisitStudy& Visits;
  std::uint32_t Respondent;
  const TReadable& Readable;
  TLanguage Language;
  const TWords& W;
  std::vector<std::uint32_t> Interviews;
  std::vector<TVisitScores> Scores;
  std::vector<std::size_t> ProfileMeasures;
  std::string Out;

  // The change from `from` to `to` of measure m, judged; empty where either score is missing.
  std::string Change(std::string_view which, std::size_t from, std::size_t to, std::size_t m) const {
    const auto& a = Scores[from].Scores[m];
    const auto& b = Scores[to].Scores[m];
    if (!a || !b) return "";
    const double change = Difference(*b, *a).Value();
    const TChangeMeasure& measure = Visits.Measures()[m];
    const auto mcid = ByMcid(measure, change);
    const auto rci = ByReliableChange(measure, change);
    // "baseline" labels the change Δ0, and any other value Δ1. The RCI mark is "R" for a change
    // past the threshold either way and "r" within it, with data-sign keeping the raw -1, 0 or 1.
    return "<br>Δ" + std::string(which == "baseline" ? "0" : "1") + " <span data-stat=\"change-" + std::string(which) +
           "\">" + Signed(change, Language) + "</span> <span data-stat=\"mcid-" + std::string(which) + "\" data-sign=\"" +
           (mcid ? std::to_string(*mcid) : "") + "\">" + Mark(mcid) + "</span>" +
           (rci ? "<span data-stat=\"rci-" + std::string(which) + "\" data-sign=\"" + std::to_string(*rci) + "\">" +
                      (*rci != 0 ? "R" : "r") + "</span>"
                : "");
  }

  std::string Cell(std::size_t k, std::size_t m) const {
    const auto& score = Scores[k].Scores[m];
    if (!score) return "—";
    std::string cell = "<span data-stat=\"score\">" + Decimal(score->Value(), 1, Language) + "</span>";
    // place is the measure's index in ProfileMeasures, or its size when the measure is not a
    // profile scale, which skips the T-score.
    const auto place = std::find(ProfileMeasures.begin(), ProfileMeasures.end(), m) - ProfileMeasures.begin();
    if (Visits.Options().Method == TMethod::Sf36 && static_cast<std::size_t>(place) < ProfileMeasures.size())
      if (const auto& t = Scores[k].Profile[static_cast<std::size_t>(place)])
        cell += " (<span data-stat=\"t\">" + Decimal(*t, 1, Language) + "</span>)";
    // Interview 0 has no change. Interview 1's previous interview is the baseline, so only k > 1
    // adds a second change.
    if (k == 0) return cell;
    return cell + Change("baseline", 0, k, m) + (k > 1 ? Change("previous", k - 1, k, m) : "");
  }

  // shown lists the interview places on this page, with 0 first. The head has three rows: the
  // number k + 1, the visit value and the days.
  void Page(std::size_t page, const std::vector<std::size_t>& shown) {
    Out += "<section class=\"page\" id=\"sheet-page-" + std::to_string(page) + "\">\n";
    if (page > 0) Out += "<p>" + std::string(W.Continued) + "</p>\n";
    Out += "<table id=\"sheet-" + std::to_string(page) + "\"><thead>\n<tr data-row=\"number\"><th scope=\"row\">" +
           std::string(W.VisitNumber) + "</th>";
    for (std::size_t k : shown) Out += "<th scope=\"col\">" + std::to_string(k + 1) + "</th>";
    Out += "</tr>\n<tr data-row=\"visit\"><th scope=\"row\">" + std::string(W.VisitValue) + "</th>";
    for (std::size_t k : shown) Out += "<th scope=\"col\">" + Escaped(Readable(Visits.VisitText(Interviews[k]))) + "</th>";
    Out += "</tr>\n<tr data-row=\"days\"><th scope=\"row\">" + std::string(W.Days) + "</th>";
    for (std::size_t k : shown) {
      // Days count from the first interview and show as — where DaysBetween gives none.
      const auto days = Visits.DaysBetween(Interviews[0], Interviews[k]);
      Out += "<th scope=\"col\">" + (days ? std::to_string(*days) : std::string("—")) + "</th>";
    }
    Out += "</tr></thead><tbody>\n";
    for (std::size_t m = 0; m < Visits.Measures().size(); ++m) {
      const TMeasure& measure = *Visits.Measures()[m].Measure;
      Out += "<tr data-measure=\"" + std::string(measure.Name) + "\"><th scope=\"row\" title=\"" +
             std::string(MeasureTitle(measure, Language)) + "\">" + std::string(measure.Name) + "</th>";
      for (std::size_t k : shown) Out += "<td data-visit=\"" + std::to_string(k) + "\">" + Cell(k, m) + "</td>";
      Out += "</tr>\n";
    }
    Out += "</tbody></table>\n";
    std::vector<std::string_view> scales;
    for (std::size_t m : ProfileMeasures) scales.push_back(Visits.Measures()[m].Measure->Name);
    std::vector<TVisitLine> lines;
    // One profile line per shown interview, labelled with its number and visit value. The norm
    // band is drawn only under Sf36 scoring.
    for (std::size_t k : shown)
      lines.push_back({std::to_string(k + 1) + ": " + Escaped(Readable(Visits.VisitText(Interviews[k]))), Scores[k].Profile});
    const bool norm = Visits.Options().Method == TMethod::Sf36;
    Out += VisitLinesChart("sheet-profile-" + std::to_string(page),
                           std::string(norm ? W.SheetProfileCaption : W.SheetProfileRandCaption), scales, lines,
                           norm ? TNormMark::Band : TNormMark::None, Language);
    Out += "</section>\n";
  }

  void Thresholds() {
    Out += "<table id=\"sheet-thresholds\"><thead><tr><th scope=\"col\">" + std::string(W.Thresholds) + "</th>";
    for (const TChangeMeasure& m : Visits.Measures()) Out += "<th scope=\"col\">" + std::string(m.Measure->Name) + "</th>";
    Out += "</tr></thead><tbody>\n<tr data-stat=\"mcid\"><th scope=\"row\">" + std::string(W.ByMcid) + "</th>";
    for (const TChangeMeasure& m : Visits.Measures())
      Out += "<td>" + (m.Mcid ? Decimal(*m.Mcid, 2, Language) : std::string("—")) + "</td>";
    Out += "</tr>\n<tr data-stat=\"r\"><th scope=\"row\">" + std::string(W.Reliability) + "</th>";
    for (const TChangeMeasure& m : Visits.Measures())
      Out += "<td>" + (m.Reliability && m.RciDenominator ? Decimal(*m.Reliability, 2, Language) : std::string("—")) + "</td>";
    Out += "</tr></tbody></table>\n";
    // The sources sentence follows only the first measure's given-or-derived flags, and front()
    // needs at least one measure.
    const TChangeMeasure& first = Visits.Measures().front();
    Out += "<p>" + std::string(W.ByMcid) + ": " + std::string(first.McidGiven ? W.McidGiven : W.McidHalfSd) +
           " (Norman, Sloan and Wyrwich, Med Care 2003;41:582). " + std::string(W.ByRci) + ": r — " +
           std::string(first.ReliabilityGiven ? W.ReliabilityGiven : W.ReliabilityAlpha) +
           " (Jacobson and Truax, J Consult Clin Psychol 1991;59:12).</p>\n";
  }
};

}  // namespace

std::optional<std::uint32_t> FindRespondent(const TVisitStudy& visits, std::string_view id, const TReadable& readable) {
  // The first match wins, with both ids trimmed. readable turns the stored id into UTF-8 before
  // the comparison.
  for (std::uint32_t r = 0; r < visits.Respondents(); ++r)
    if (Trimmed(readable(visits.Id(r))) == Trimmed(id)) return r;
  return std::nullopt;
}

std::string PatientSheet(const TVisitStudy& visits, std::uint32_t respondent, const TReportHeading& heading,
                         const TReadable& readable, TLanguage language) {
  TSheet s{visits, respondent, readable, language, WordsOf(language), {}, {}, {}, {}};
  // Uses the same profile rule as FollowUpFigures: the measures reported as a scale.
  for (std::size_t m = 0; m < visits.Measures().size(); ++m)
    if (visits.Measures()[m].Measure->ReportAs == TReportAs::Scale) s.ProfileMeasures.push_back(m);
  for (std::uint32_t i : visits.Visits(respondent)) {
    s.Interviews.push_back(i);
    const TRecordFigures figures = visits.Figures(i);
    TVisitScores& scores = s.Scores.emplace_back();
    scores.Scores = visits.Scores(figures);
    scores.Profile = ProfileValues(visits, s.ProfileMeasures, figures, scores.Scores);
  }
  // The id is read as UTF-8 and escaped before it goes into the title and the heading.
  const std::string id = Escaped(readable(visits.Id(respondent)));
  s.Out = "<!DOCTYPE html>\n<html lang=\"" + std::string(s.W.Lang) + "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
          std::string(s.W.SheetTitle) + ": " + id + "</title>\n<style>" + Style + "</style>\n</head>\n<body>\n<h1>" +
          std::string(s.W.SheetTitle) + "</h1>\n<p id=\"sheet-respondent\"><b>" + std::string(s.W.Patient) + ": " + id +
          "</b>. " + std::string(s.W.Input) + ": " + Escaped(heading.InputName) + ". " + std::string(s.W.RunOn) + ": " +
          heading.Date + ". sf36-score " + Escaped(heading.Version) + ".</p>\n";
  s.Thresholds();
  s.Out += "<p>" + std::string(s.W.SheetLegend) + "</p>\n";
  // The baseline on every page, then up to seven visits after it.
  const std::size_t count = s.Interviews.size();
  // Page 0 is always written, so the respondent needs at least one interview for index 0 to exist.
  // Each page holds interview 0 plus at most VisitsPerSheet - 1 later ones. With V for
  // VisitsPerSheet, page 0 shows interviews 1 to V - 1 and page 1 shows V to 2V - 2.
  std::size_t next = 1;
  for (std::size_t page = 0; page == 0 || next < count; ++page) {
    std::vector<std::size_t> shown{0};
    for (; next < count && shown.size() < VisitsPerSheet; ++next) shown.push_back(next);
    s.Page(page, shown);
  }
  s.Out += "</body>\n</html>\n";
  return s.Out;
}

/*
 * Writes the HTML section on change between visits as one growing string. FollowUpSection makes a
 * TSection over the visit study, the study's groups, the gathered sums and the language's words,
 * then calls Counts, Thresholds and FollowUps in that order, each appending to Out. FollowUps
 * writes, for each follow-up group, one table for all respondents, one per --by group when the
 * study is grouped, and a change chart; the profile chart comes after the last group. Each table
 * turns its measures' sums into figures through PairedFigures at the moment it is written.
 */
#include "report/follow_up_section.h"

#include <cstdio>
#include <functional>

#include "report/html_text.h"
#include "report/report_charts.h"

namespace {

std::string Shown(const std::optional<double>& value, int places, TLanguage language) {
  return value ? Decimal(*value, places, language) : std::string("—");
}

// A p below 0.001 is shown as a bound, with the < written as an entity for the HTML: 0.0004 gives
// "&lt; 0.001", and 0.0123 gives 0.012.
std::string PValue(const std::optional<double>& p, TLanguage language) {
  if (!p) return "—";
  return *p < 0.001 ? "&lt; " + Decimal(0.001, 3, language) : Decimal(*p, 3, language);
}

struct TSection {
  const TVisitStudy& Visits;
  const TStudy& Study;
  const TFollowUpFigures& Figures;
  const TReadable& Readable;
  TLanguage Language;
  const TWords& W;
  std::string Out;

  // A key-value row; data-count names the row apart from its translated label.
  void Row(std::string_view count, std::string_view label, const std::string& value) {
    Out += "<tr data-count=\"" + std::string(count) + "\"><th scope=\"row\">" + std::string(label) + "</th><td>" +
           value + "</td></tr>\n";
  }

  void Counts() {
    // Indexed by the TVisitOrdering value, so this list must keep that enum's order.
    const std::string_view orderings[] = {W.OrderingFile, W.OrderingDates, W.OrderingNumbers, W.OrderingLabels};
    Out += "<p id=\"follow-up-ordering\" data-ordering=\"" + std::to_string(static_cast<int>(Visits.Ordering())) +
           "\">" + std::string(orderings[static_cast<int>(Visits.Ordering())]) + "</p>\n";
    if (Visits.MixedDates()) Out += "<p id=\"follow-up-mixed\">" + std::string(W.MixedDates) + "</p>\n";
    Out += "<table class=\"kv\" id=\"follow-up-counts\">\n";
    Row("respondents", W.IdRespondents, std::to_string(Visits.Respondents()));
    char text[200];
    // W.WithInterviews is used as a printf format, given the count as an int and written into 200
    // bytes. Place 0 of ByInterviews is not shown.
    for (std::size_t k = 1; k < Figures.ByInterviews.size(); ++k) {
      std::snprintf(text, sizeof text, std::string(W.WithInterviews).c_str(), static_cast<int>(k));
      Row("interviews-" + std::to_string(k), text, std::to_string(Figures.ByInterviews[k]));
    }
    Row("without-id", W.WithoutId, std::to_string(Visits.WithoutId()));
    if (Visits.Ordering() != TVisitOrdering::File)
      Row("without-visit", W.WithoutVisit, std::to_string(Visits.WithoutVisit()));
    std::string lines;
    // The same-visit lines are joined with commas, e.g. "3, 17", and added in brackets after the
    // count only when there are any.
    for (std::int64_t line : Visits.SameVisitLines()) lines += (lines.empty() ? "" : ", ") + std::to_string(line);
    Row("same-visit", W.SameVisit,
        std::to_string(Visits.SameVisit()) + (lines.empty() ? "" : " (" + std::string(Study.Cases() ? W.FirstCases : W.FirstLines) + ": " + lines + ")"));
    Out += "</table>\n";
  }

  void Thresholds() {
    Out += "<table id=\"follow-up-thresholds\"><caption>" + std::string(W.Thresholds) +
           "</caption><thead><tr><th scope=\"col\">" + std::string(W.Measure) + "</th><th scope=\"col\">" +
           std::string(W.Mcid) + "</th><th scope=\"col\">" + std::string(W.Reliability) + "</th></tr></thead><tbody>\n";
    // The data attributes carry the thresholds in English with six places, or empty when missing,
    // apart from the visible text in the report's language.
    for (const TChangeMeasure& m : Visits.Measures())
      Out += "<tr data-measure=\"" + std::string(m.Measure->Name) + "\" data-mcid=\"" +
             (m.Mcid ? Decimal(*m.Mcid, 6, TLanguage::English) : "") + "\" data-r=\"" +
             (m.Reliability ? Decimal(*m.Reliability, 6, TLanguage::English) : "") + "\"><th scope=\"row\">" +
             std::string(m.Measure->Name) + "</th><td>" + McidText(m, Language) + "</td><td>" +
             ReliabilityText(m, Language) + "</td></tr>\n";
    Out += "</tbody></table>\n";
  }

  // One follow-up's table: measures as columns, figures as rows.
  void Table(const std::string& id, const std::string& caption, const std::vector<TPairedMeasure>& cells) {
    // cells follow Visits.Measures() place by place. Each measure's figures are worked out once
    // here and read by every row.
    const std::vector<TChangeMeasure>& measures = Visits.Measures();
    std::vector<TPairedFigures> figures;
    for (const TPairedMeasure& cell : cells) figures.push_back(PairedFigures(cell));
    Out += "<table id=\"" + id + "\"><caption>" + caption + "</caption><thead><tr><th scope=\"col\">" +
           std::string(W.Measure) + "</th>";
    for (const TChangeMeasure& m : measures)
      Out += "<th scope=\"col\" data-measure=\"" + std::string(m.Measure->Name) + "\" title=\"" +
             std::string(MeasureTitle(*m.Measure, Language)) + "\">" + std::string(m.Measure->Name) + "</th>";
    Out += "</tr></thead><tbody>\n";
    const auto row = [&](std::string_view stat, const std::string& label,
                         const std::function<std::string(std::size_t)>& cell) {
      Out += "<tr data-stat=\"" + std::string(stat) + "\"><th scope=\"row\">" + label + "</th>";
      for (std::size_t m = 0; m < measures.size(); ++m) Out += "<td>" + cell(m) + "</td>";
      Out += "</tr>\n";
    };
    // Makes a cell function that reads one optional field of a measure's figures through a member
    // pointer. It captures figures by reference, so it is used only inside this call.
    const auto figure = [&](std::optional<double> TPairedFigures::*field, int places) {
      return [&figures, field, places, this](std::size_t m) { return Shown(figures[m].*field, places, Language); };
    };
    row("pairs", std::string(W.Pairs), [&](std::size_t m) { return std::to_string(figures[m].Pairs); });
    row("baseline-mean", std::string(W.BaselineMean), figure(&TPairedFigures::BaselineMean, 1));
    row("baseline-sd", std::string(W.BaselineSd), figure(&TPairedFigures::BaselineSd, 1));
    row("followup-mean", std::string(W.FollowUpMean), figure(&TPairedFigures::FollowUpMean, 1));
    row("followup-sd", std::string(W.FollowUpSd), figure(&TPairedFigures::FollowUpSd, 1));
    row("mean-change", std::string(W.MeanChange), figure(&TPairedFigures::MeanChange, 1));
    row("ci-low", std::string(W.CiLow), figure(&TPairedFigures::CiLow, 1));
    row("ci-high", std::string(W.CiHigh), figure(&TPairedFigures::CiHigh, 1));
    row("change-sd", std::string(W.ChangeSd), figure(&TPairedFigures::ChangeSd, 1));
    row("p", std::string(W.PValue), [&](std::size_t m) { return PValue(figures[m].P, Language); });
    row("effect-size", std::string(W.EffectSize), figure(&TPairedFigures::EffectSize, 2));
    row("srm", std::string(W.Srm), figure(&TPairedFigures::Srm, 2));
    const std::string_view judged[] = {W.Worsened, W.Within, W.Improved};
    const char* names[] = {"worsened", "within", "improved"};
    // Six rows: the MCID judgements, then the reliable-change ones, each in the order improved,
    // within, worsened (s from 2 down). A cell is that judgement's share of the judged pairs:
    // counts {2, 5, 3} give the improved row 3 of 10.
    for (int by = 0; by < 2; ++by)
      for (int s = 2; s >= 0; --s)
        row(std::string(by == 0 ? "mcid-" : "rci-") + names[s], std::string(by == 0 ? W.ByMcid : W.ByRci) + ", " +
                                                              std::string(judged[s]),
            [&, by, s](std::size_t m) {
              const auto& counts = by == 0 ? cells[m].ByMcid : cells[m].ByRci;
              return Percentage(counts[static_cast<std::size_t>(s)], counts[0] + counts[1] + counts[2], Language);
            });
    Out += "</tbody></table>\n";
  }

  void FollowUps() {
    const std::vector<TFollowUpGroup>& groups = Visits.FollowUpGroups();
    // Table ids are follow-up-f and, per group, follow-up-f-g. Figures.ByGroup must hold at least
    // Study.Groups().size() groups for each follow-up.
    for (std::size_t f = 0; f < groups.size(); ++f) {
      const std::string title = FollowUpTitle(groups[f], Readable, Language);
      Out += "<h3 id=\"follow-up-" + std::to_string(f) + "-title\">" + title + "</h3>\n";
      Table("follow-up-" + std::to_string(f), title + (Study.Grouped() ? ": " + std::string(W.AllRespondents) : ""),
            Figures.All[f]);
      if (Study.Grouped())
        for (std::size_t g = 0; g < Study.Groups().size(); ++g)
          Table("follow-up-" + std::to_string(f) + "-" + std::to_string(g),
                title + ": " + std::string(W.Group) + " " + GroupName(Study, Study.Groups()[g], Language),
                Figures.ByGroup[f][g]);
      Out += ChangeChart(Visits, Figures, f, title, Language);
    }
    // The profile chart covers all follow-ups at once and is left out when there are none.
    if (!groups.empty()) Out += VisitProfileChart(Visits, Figures, Readable, Language);
  }
};

}  // namespace

// A positive rank gives the interview's rank. Otherwise the title uses the visit value, made UTF-8
// by readable and then escaped.
std::string FollowUpTitle(const TFollowUpGroup& group, const TReadable& readable, TLanguage language) {
  const TWords& w = WordsOf(language);
  if (group.Rank > 0) return std::string(w.AtInterview) + " " + std::to_string(group.Rank);
  return std::string(w.AtVisit) + " " + Escaped(readable(group.Name));
}

std::string McidText(const TChangeMeasure& m, TLanguage language) {
  const TWords& w = WordsOf(language);
  if (!m.Mcid) return "—";
  return Decimal(*m.Mcid, 2, language) + " (" + std::string(m.McidGiven ? w.McidGiven : w.McidHalfSd) + ")";
}

// r is shown only when both the reliability and the RCI denominator are present. Otherwise the
// reason is read from the list by NoReliability's value, so the list's order must match that
// enum's.
std::string ReliabilityText(const TChangeMeasure& m, TLanguage language) {
  const TWords& w = WordsOf(language);
  if (m.Reliability && m.RciDenominator)
    return Decimal(*m.Reliability, 2, language) + " (" + std::string(m.ReliabilityGiven ? w.ReliabilityGiven : w.ReliabilityAlpha) + ")";
  const std::string_view reasons[] = {w.None, w.NoRSummary, w.NoROneItem, w.NoRAlphaOutside, w.NoRNoSpread};
  return std::string(reasons[static_cast<int>(m.NoReliability)]);
}

std::string FollowUpSection(const TVisitStudy& visits, const TStudy& study, const TFollowUpFigures& figures,
                            const TReadable& readable, TLanguage language) {
  // W is bound to the language's words once. Out starts empty and is then begun with the section's
  // opening tag.
  TSection s{visits, study, figures, readable, language, WordsOf(language), {}};
  s.Out = "<section id=\"follow-up\"><h2>" + std::string(s.W.FollowUp) + "</h2>\n";
  s.Counts();
  s.Out += "<p id=\"follow-up-definitions\">" + std::string(s.W.Definitions) + "</p>\n";
  s.Thresholds();
  s.FollowUps();
  s.Out += "</section>\n";
  return s.Out;
}

/*
 * Writes the change table as CSV: a header line, then one line for each visit pair that
 * TVisitStudy::ForEachPair yields, with each measure's five columns after the id, the visits and
 * the days. All text is built in one TLine, which is written out whenever it reaches 1 MiB and
 * once at the end; once a write has failed, the rest is skipped and out keeps the failure.
 */
#include "batch/changes_csv.h"

#include "csv/csv_line.h"
#include "scoring/rounding.h"

void WriteChangesCsv(const TVisitStudy& visits, const TDialect& dialect, TOutputStream& out) {
  const char delimiter = dialect.Delimiter;
  const int decimals = visits.Options().Decimals;
  const std::vector<TChangeMeasure>& measures = visits.Measures();
  TLine line;
  if (dialect.Bom) line.Add(Utf8Bom);
  line.Add("id");
  for (std::string_view name : {"baseline_visit", "followup_visit", "days"}) line.Add(delimiter, name);
  for (const TChangeMeasure& measure : measures)
    for (std::string_view suffix : ChangeColumnSuffixes) {
      line.Add(delimiter, measure.Measure->Name);
      line.Add(suffix);
    }
  line.Add(dialect.LineEnd);
  // Whole numbers by the decimals' own writer: no string made for each.
  const auto whole = [&](std::optional<int> value) {
    if (value) AppendDecimal(line, delimiter, *value, 0, dialect.Point);
    else line.Add(delimiter);
  };
  visits.ForEachPair([&](const TVisitPair& pair, const TVisitStudy::TScoresOf& baseline,
                         const TVisitStudy::TScoresOf& followUp) {
    if (out.Failed()) return;
    AppendField(line, visits.Id(pair.Respondent), delimiter);
    line.Add(delimiter);
    AppendField(line, visits.VisitText(pair.Baseline), delimiter);
    line.Add(delimiter);
    AppendField(line, visits.VisitText(pair.FollowUp), delimiter);
    whole(visits.DaysBetween(pair.Baseline, pair.FollowUp));
    for (std::size_t k = 0; k < measures.size(); ++k) {
      for (const auto& score : {baseline[k], followUp[k]}) {
        if (score) AppendDecimal(line, delimiter, ScaledChange(*score, decimals), decimals, dialect.Point);
        else line.Add(delimiter);
      }
      // Without both scores, the change, mcid and reliable columns stay empty: three delimiters.
      if (!baseline[k] || !followUp[k]) {
        line.Add(3, delimiter);
        continue;
      }
      const TChangeValue change = Difference(*followUp[k], *baseline[k]);
      AppendDecimal(line, delimiter, ScaledChange(change, decimals), decimals, dialect.Point);
      whole(ByMcid(measures[k], change.Value()));
      whole(ByReliableChange(measures[k], change.Value()));
    }
    line.Add(dialect.LineEnd);
    // Flushing at 1 << 20 bytes keeps the buffer bounded however many pairs there are.
    if (line.Size() >= 1 << 20) {
      out.Write(line.View());
      line.Clear();
    }
  });
  // This writes the last part, and the header too when no flush happened.
  if (!out.Failed()) out.Write(line.View());
}

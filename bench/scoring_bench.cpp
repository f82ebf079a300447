// The eight scale scores and their display figures for one respondent.
#include <benchmark/benchmark.h>

#include "scoring/responses.h"
#include "scoring/scores.h"

static void ScoreScalesWithFigures(benchmark::State& state) {
  // Set once, outside the loop; DoNotOptimize on it in each pass keeps ScoreScales from being
  // treated as working on unchanged input.
  Responses = {2, 5, {{2, 3, 3, 3, 3, 3, 3, 3, 3, 3}}, {{2, 2, 2, 2}}, {{1, 2, 2}}, 2, 4, 1,
               {{3, 5, 6, 2, 3, 5, 4, 3, 4}}, 3, {{4, 2, 4, 2}}};
  for (auto _ : state) {
    benchmark::DoNotOptimize(Responses);
    ScoreScales();
    // The figures are summed and passed to DoNotOptimize so that all eight DisplayFigure calls are
    // kept.
    int figures = Scores.GH.DisplayFigure() + Scores.PF.DisplayFigure() +
                  Scores.RP.DisplayFigure() + Scores.RE.DisplayFigure() +
                  Scores.SF.DisplayFigure() + Scores.BP.DisplayFigure() +
                  Scores.VT.DisplayFigure() + Scores.MH.DisplayFigure();
    benchmark::DoNotOptimize(figures);
  }
}
BENCHMARK(ScoreScalesWithFigures);

BENCHMARK_MAIN();

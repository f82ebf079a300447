/*
 * Hands out one of five figure lists built at compile time, so that no record rebuilds its own
 * list.
 */
#include "scoring/measures.h"

const TFigureMeasures& FigureMeasures(const TScoreOptions& options) {
  static constexpr TFigureMeasures Rand = FigureMeasuresUnder({.Method = TMethod::Rand36});
  static constexpr TFigureMeasures Standard[2][2] = {
      {FigureMeasuresUnder({}), FigureMeasuresUnder({.Sf12 = true})},
      {FigureMeasuresUnder({.NormBased = true}), FigureMeasuresUnder({.NormBased = true, .Sf12 = true})}};
  // Under RAND the NormBased and Sf12 options are ignored.
  return options.Method == TMethod::Rand36 ? Rand : Standard[options.NormBased][options.Sf12];
}

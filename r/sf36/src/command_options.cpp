/*
 * Converts R's arguments to UTF-8, parses them as the command line, and on a parse error stops R
 * with the parser's message in the run's language.
 */
#include "command_options.h"

#include <string>
#include <vector>

#include "batch/run_report.h"
#include "platform/messages.h"

TCommandLine CommandOptions(const Rcpp::CharacterVector& arguments) {
  std::vector<std::string> texts;
  for (R_xlen_t k = 0; k < arguments.size(); ++k) texts.emplace_back(Rf_translateCharUTF8(arguments[k]));
  TCommandLine line = ParseCommandLine(texts);
  if (line.Error) Rcpp::stop(Text(line.Error, RunLanguage(line)));
  return line;
}

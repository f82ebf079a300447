#pragma once
// The output of an SPSS or Stata file: the same kind of file, declaring
// every input variable as the input did, then the scores.
#include <readstat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "batch/input_kind.h"
#include "batch/score_csv.h"
#include "batch/stat_dictionary.h"

struct TStatWriter {
  readstat_writer_t* Writer = nullptr;
  std::vector<readstat_variable_t*> Input, Added;  // Added: the scores, items_missing, problems
  std::FILE* Out = nullptr;
  TStatWriter() = default;
  TStatWriter(const TStatWriter&) = delete;
  TStatWriter& operator=(const TStatWriter&) = delete;
  ~TStatWriter();
};

// Declares the output and begins it; what went wrong, or nothing.
std::string BeginWriting(TStatWriter& writer, const TStatDictionary& dictionary, TInputKind kind,
                         const TScoreOptions& options, std::size_t problemsWidth, std::FILE* out);

// ReadStat's account of an error, with what it said of it.
std::string ErrorText(readstat_error_t error, const std::string& said);

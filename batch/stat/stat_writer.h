#pragma once
// The output of an SPSS or Stata file: the same kind of file, declaring
// every input variable as the input did, then the scores.
#include <readstat.h>

#include <cstdio>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "batch/input_kind.h"
#include "batch/output_stream.h"
#include "batch/stat/stat_dictionary.h"
#include "scoring/score_options.h"

// An output label set's labels, which ReadStat reads from the dictionary as
// it writes them rather than copying them, some 80 bytes a label: the runs
// of the dictionary's labels that make the set, each run's first label and
// where it ends among the set's.
struct TLabelSource {
  const std::deque<TValueLabel>* Labels = nullptr;
  std::vector<std::size_t> Firsts, Ends;
};

struct TStatWriter {
  readstat_writer_t* Writer = nullptr;
  // Input: per input variable, none for the scores of a file scored before;
  // Added: the scores, items_missing, problems.
  std::vector<readstat_variable_t*> Input, Added;
  TOutputStream* Out = nullptr;
  TInputKind Kind = TInputKind::Spss;
  long Rows = 0;
  // A Stata file's long strings, which ReadStat takes only before the cases:
  // each cell's, in the order of the cells, and used in that order. Each
  // text is held once, however many cells share it (a strL may be 15 MiB).
  std::vector<readstat_string_ref_t*> LongStrings;
  std::unordered_map<std::string_view, readstat_string_ref_t*> LongStringOf;
  std::size_t NextLongString = 0;
  std::deque<TLabelSource> LabelSources;  // a deque, as ReadStat holds each one's address
  TStatWriter() = default;
  TStatWriter(const TStatWriter&) = delete;
  TStatWriter& operator=(const TStatWriter&) = delete;
  ~TStatWriter();
};

// A file scored before: its first Width variables, then the Replaced ones
// that fresh scores take the place of (none for a file not scored).
struct TReplacedScores {
  std::size_t Width, Replaced;
};

// Declares the output: the input's variables, the scores after the first
// Width of them in place of any it had, then the rest. Its label sets read
// the dictionary's labels until it is ended (a Stata file's come last);
// throws std::bad_alloc where there is no memory for it.
void DeclareOutput(TStatWriter& writer, const TStatDictionary& dictionary, TReplacedScores scores, TInputKind kind,
                   const TScoreOptions& options, std::size_t problemsWidth, TOutputStream& out);

// Whether an input variable is written as a Stata long string.
bool IsLongString(const TStatWriter& writer, std::size_t variable);

// A Stata long string's text, to be inserted later by InsertText, in order;
// throws std::bad_alloc where there is no memory for it.
void AddLongString(TStatWriter& writer, const char* text);

// Begins the cases, writing the file's dictionary.
readstat_error_t BeginCases(TStatWriter& writer);

// A string into a string variable, or into a Stata long string (strL).
readstat_error_t InsertText(TStatWriter& writer, const readstat_variable_t* variable, const char* text);

// ReadStat's account of an error, with what it said of it.
std::string ErrorText(readstat_error_t error, const std::string& said);

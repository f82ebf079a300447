#pragma once
// What an SPSS or Stata file declares, as ReadStat hands it over, kept so
// that the output declares the same.
#include <readstat.h>

#include <string>
#include <vector>

// Whether a value is a string, short or long, rather than a number: read
// off its fields, as this is asked of every cell.
inline bool IsText(const readstat_value_t& value) {
  return value.type == READSTAT_TYPE_STRING || value.type == READSTAT_TYPE_STRING_REF;
}

struct TMissingRange {
  double Low = 0, High = 0;      // numeric
  std::string TextLow, TextHigh; // string
};

struct TStatVariable {
  std::string Name, Label, Format, LabelSet;
  readstat_type_t Type = READSTAT_TYPE_DOUBLE;
  std::size_t DeclaredWidth = 0;  // of a string, in bytes
  std::size_t Width = 0;          // the same, widened to what its values take in UTF-8
  int DisplayWidth = 0;
  readstat_measure_t Measure = READSTAT_MEASURE_UNKNOWN;
  readstat_alignment_t Alignment = READSTAT_ALIGNMENT_UNKNOWN;
  std::vector<TMissingRange> Missing;
};

struct TValueLabel {
  readstat_value_t Value{};  // its text, for a string, in Text
  std::string Text;
  std::string Label;
};

struct TLabelSet {
  std::string Name;
  readstat_type_t Type = READSTAT_TYPE_DOUBLE;
  std::vector<TValueLabel> Labels;
};

struct TStatDictionary {
  std::vector<TStatVariable> Variables;
  std::vector<TLabelSet> LabelSets;
  std::vector<std::string> Notes;
  std::string FileLabel;
  readstat_compress_t Compression = READSTAT_COMPRESS_NONE;
  long DeclaredRows = -1;  // -1 where the file does not say
  long Rows = 0;           // as read
};

// ReadStat hands every handler of a parse one context: the dictionary's
// handlers take it as this, which the rest of the parse's context derives from.
struct TDictionaryContext {
  TStatDictionary Dictionary;
};

// The dictionary's part of a parse: metadata, notes and value labels; the
// variables come with the parse's own variable handler, through VariableOf.
void ReadDictionaryWith(readstat_parser_t* parser);

// Of one variable, as the variable handler gets it.
TStatVariable VariableOf(const readstat_variable_t* variable, const char* labelSet);

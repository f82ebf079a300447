#pragma once
// What an SPSS or Stata file declares, as ReadStat hands it over, kept so
// that the output declares the same.
#include <readstat.h>

#include <deque>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "batch/input_kind.h"

// The widest string each kind of file holds: Stata's plain strings up to
// 2045 bytes (longer ones are strLs), SPSS's up to 32,767.
inline constexpr std::size_t MostStataString = 2045;
inline constexpr std::size_t MostSpssString = 32767;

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

// The texts of value labels, which a file may hold by the million: each
// copied once, with its NUL, into large blocks that never move, so that a
// label costs its bytes and no allocation of its own.
class TTextStore {
 public:
  // Throws std::bad_alloc where there is no memory for it.
  const char* Add(std::string_view text);

 private:
  std::vector<std::unique_ptr<char[]>> Blocks;
  char* Free = nullptr;
  std::size_t Left = 0;
};

struct TValueLabel {
  readstat_value_t Value{};  // a string's text held in the dictionary's Texts
  const char* Label = "";    // in Texts
};

// A run of labels of one set, as the file gives them. A Stata file may give
// a set's name again after another set's: its labels are then a run of
// their own, which the output joins to the set first met under that name.
struct TLabelSet {
  const char* Name = "";   // in Texts
  std::size_t First = 0;   // its labels in TStatDictionary::Labels, at least one:
  std::size_t Count = 0;   // the set's type is its first label's
};

struct TStatDictionary {
  std::vector<TStatVariable> Variables;
  // Blocks rather than one array, which would be copied, and for a moment
  // held three times over, each time it grew.
  std::deque<TLabelSet> LabelSets;
  std::deque<TValueLabel> Labels;
  TTextStore Texts;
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
  // What a handler could not get the memory for: the parse is refused.
  const char* NoMemoryFor = nullptr;
};

// A handler's work, which keeps what the file holds: where the memory for
// it runs out the parse stops, `what` telling the user why. ReadStat
// ignores some handlers' answers, so once it has run out every handler stops.
template <typename TWork>
int Guarded(TDictionaryContext& context, const char* what, TWork&& work) {
  if (context.NoMemoryFor) return READSTAT_HANDLER_ABORT;
  try {
    return work();
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  context.NoMemoryFor = what;
  return READSTAT_HANDLER_ABORT;
}

// The dictionary's part of a parse: metadata, notes and value labels; the
// variables come with the parse's own variable handler, through VariableOf.
void ReadDictionaryWith(readstat_parser_t* parser);

// Of one variable, as the variable handler gets it; false, with why in
// `problem`, where its format declares a string wider than the kind of file holds.
bool ReadVariable(const readstat_variable_t* variable, const char* labelSet, TInputKind kind, TStatVariable& kept,
                  std::string& problem);

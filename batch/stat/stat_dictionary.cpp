#include "batch/stat/stat_dictionary.h"

#include <algorithm>

namespace {

TStatDictionary& DictionaryOf(void* context) { return static_cast<TDictionaryContext*>(context)->Dictionary; }

std::string Text(const char* text) { return text ? text : ""; }

int OnMetadata(readstat_metadata_t* metadata, void* context) {
  TStatDictionary& dictionary = DictionaryOf(context);
  dictionary.DeclaredRows = readstat_get_row_count(metadata);
  dictionary.Compression = readstat_get_compression(metadata);
  dictionary.FileLabel = Text(readstat_get_file_label(metadata));
  return READSTAT_HANDLER_OK;
}

int OnNote(int, const char* note, void* context) {
  DictionaryOf(context).Notes.push_back(Text(note));
  return READSTAT_HANDLER_OK;
}

int OnValueLabel(const char* set, readstat_value_t value, const char* label, void* context) {
  std::vector<TLabelSet>& sets = DictionaryOf(context).LabelSets;
  auto kept = std::find_if(sets.begin(), sets.end(), [&](const TLabelSet& s) { return s.Name == Text(set); });
  if (kept == sets.end()) kept = sets.insert(sets.end(), {Text(set), readstat_value_type(value), {}});
  TValueLabel entry{value, "", Text(label)};
  if (IsText(value)) {
    entry.Text = Text(readstat_string_value(value));
    entry.Value.v.string_value = nullptr;
  }
  kept->Labels.push_back(entry);
  return READSTAT_HANDLER_OK;
}

}  // namespace

TStatVariable VariableOf(const readstat_variable_t* variable, const char* labelSet) {
  TStatVariable kept;
  kept.Name = Text(readstat_variable_get_name(variable));
  kept.Label = Text(readstat_variable_get_label(variable));
  kept.Format = Text(readstat_variable_get_format(variable));
  kept.LabelSet = Text(labelSet);
  kept.Type = readstat_variable_get_type(variable);
  // SPSS stores strings in 8-byte pieces: its own width is the format's, A20.
  kept.Width = readstat_variable_get_storage_width(variable);
  if (kept.Format.size() > 1 && kept.Format[0] == 'A' && kept.Format.find_first_not_of("0123456789", 1) == std::string::npos)
    kept.Width = std::stoul(kept.Format.substr(1));
  kept.DeclaredWidth = kept.Width;
  kept.DisplayWidth = readstat_variable_get_display_width(variable);
  kept.Measure = readstat_variable_get_measure(variable);
  kept.Alignment = readstat_variable_get_alignment(variable);
  for (int i = 0; i < readstat_variable_get_missing_ranges_count(variable); ++i) {
    const readstat_value_t low = readstat_variable_get_missing_range_lo(variable, i);
    const readstat_value_t high = readstat_variable_get_missing_range_hi(variable, i);
    TMissingRange range;
    if (IsText(low)) {
      range.TextLow = Text(readstat_string_value(low));
      range.TextHigh = Text(readstat_string_value(high));
    } else {
      range.Low = readstat_double_value(low);
      range.High = readstat_double_value(high);
    }
    kept.Missing.push_back(range);
  }
  return kept;
}

void ReadDictionaryWith(readstat_parser_t* parser) {
  readstat_set_metadata_handler(parser, OnMetadata);
  readstat_set_note_handler(parser, OnNote);
  readstat_set_value_label_handler(parser, OnValueLabel);
}

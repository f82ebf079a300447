#include "batch/stat/stat_dictionary.h"

#include <charconv>
#include <cstdint>

#include "platform/messages.h"

namespace {

TDictionaryContext& ContextOf(void* context) { return *static_cast<TDictionaryContext*>(context); }
TStatDictionary& DictionaryOf(void* context) { return ContextOf(context).Dictionary; }

std::string Text(const char* text) { return text ? text : ""; }

int OnMetadata(readstat_metadata_t* metadata, void* context) {
  return Guarded(ContextOf(context), Marked("the file's label"), [&] {
    TStatDictionary& dictionary = DictionaryOf(context);
    dictionary.DeclaredRows = readstat_get_row_count(metadata);
    dictionary.Compression = readstat_get_compression(metadata);
    dictionary.FileLabel = Text(readstat_get_file_label(metadata));
    return READSTAT_HANDLER_OK;
  });
}

int OnNote(int, const char* note, void* context) {
  return Guarded(ContextOf(context), Marked("the file's notes"), [&] {
    DictionaryOf(context).Notes.push_back(Text(note));
    return READSTAT_HANDLER_OK;
  });
}

int OnValueLabel(const char* set, readstat_value_t value, const char* label, void* context) {
  TDictionaryContext& kept = ContextOf(context);
  return Guarded(kept, Marked("the file's value labels"), [&] {
    TStatDictionary& dictionary = kept.Dictionary;
    const std::string_view name = set ? set : "";
    // ReadStat hands over a set's labels one after another: each adds to the
    // last run or begins one.
    if (dictionary.LabelSets.empty() || dictionary.LabelSets.back().Name != name)
      dictionary.LabelSets.push_back({dictionary.Texts.Add(name), dictionary.Labels.size(), 0});
    TValueLabel entry{value, dictionary.Texts.Add(label ? label : "")};
    if (IsText(value)) entry.Value.v.string_value = dictionary.Texts.Add(Text(readstat_string_value(value)));
    dictionary.Labels.push_back(entry);
    ++dictionary.LabelSets.back().Count;
    return READSTAT_HANDLER_OK;
  });
}

// The width an SPSS string format such as A20 declares, in bytes; 0 for any
// other format; false where it is wider than the kind of file holds (as a
// hostile file's A99999999999999999999 is, on 32 bits and 64 alike).
bool FormatWidth(std::string_view format, TInputKind kind, std::size_t& width) {
  width = 0;
  if (format.size() < 2 || format[0] != 'A' || format.find_first_not_of("0123456789", 1) != std::string_view::npos)
    return true;
  std::uint64_t declared = 0;
  const auto [end, error] = std::from_chars(format.data() + 1, format.data() + format.size(), declared);
  const std::size_t most = kind == TInputKind::Stata ? MostStataString : MostSpssString;
  if (error != std::errc{} || end != format.data() + format.size() || declared > most) return false;
  width = static_cast<std::size_t>(declared);
  return true;
}

}  // namespace

const char* TTextStore::Add(std::string_view text) {
  // A long text has a block of its own, so that beginning a block leaves at
  // most a long text's bytes of the last one unused.
  constexpr std::size_t BlockSize = 64 << 10, Long = BlockSize / 8;
  const std::size_t size = text.size() + 1;
  char* at = nullptr;
  if (size > Long) {
    Blocks.push_back(std::make_unique_for_overwrite<char[]>(size));
    at = Blocks.back().get();
  } else {
    if (size > Left) {
      Blocks.push_back(std::make_unique_for_overwrite<char[]>(BlockSize));
      Free = Blocks.back().get();
      Left = BlockSize;
    }
    at = Free;
    Free += size;
    Left -= size;
  }
  text.copy(at, text.size());
  at[text.size()] = '\0';
  return at;
}

bool ReadVariable(const readstat_variable_t* variable, const char* labelSet, TInputKind kind, TStatVariable& kept,
                  std::string& problem) {
  kept.Name = Text(readstat_variable_get_name(variable));
  kept.Label = Text(readstat_variable_get_label(variable));
  kept.Format = Text(readstat_variable_get_format(variable));
  kept.LabelSet = Text(labelSet);
  kept.Type = readstat_variable_get_type(variable);
  // SPSS stores strings in 8-byte pieces: its own width is the format's, A20.
  std::size_t width = 0;
  if (!FormatWidth(kept.Format, kind, width)) {
    problem = kind == TInputKind::Stata
                  ? Tr("cannot be read: variable %s has the format %s, wider than a Stata string's 2045 bytes",
                       {kept.Name, kept.Format})
                  : Tr("cannot be read: variable %s has the format %s, wider than an SPSS string's 32,767 bytes",
                       {kept.Name, kept.Format});
    return false;
  }
  // ReadStat gives a Stata string a byte more than the file declares, for a NUL it may append.
  std::size_t stored = readstat_variable_get_storage_width(variable);
  if (kind == TInputKind::Stata && kept.Type == READSTAT_TYPE_STRING && stored > 0) --stored;
  kept.Width = width > 0 ? width : stored;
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
  return true;
}

void ReadDictionaryWith(readstat_parser_t* parser) {
  readstat_set_metadata_handler(parser, OnMetadata);
  readstat_set_note_handler(parser, OnNote);
  readstat_set_value_label_handler(parser, OnValueLabel);
}

#pragma once
// Output lines of CSV: fields, quoted where needed, and decimals.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

// A line being put together: appending to it is the inner loop of a run,
// so it grows in place and only ever doubles.
class TLine {
 public:
  void Add(char c) { *Room(1) = c; ++Size_; }
  void Add(std::string_view text) {
    std::memcpy(Room(text.size()), text.data(), text.size());
    Size_ += text.size();
  }
  // A field after its delimiter: one step for the commonest case, a
  // one-character field.
  void Add(char before, std::string_view text) {
    char* room = Room(text.size() + 1);
    room[0] = before;
    if (text.size() == 1)
      room[1] = text[0];
    else
      std::memcpy(room + 1, text.data(), text.size());
    Size_ += text.size() + 1;
  }
  // A text of at most 16 bytes, from a buffer that has 16 bytes from `text` on.
  void AddShort(const char* text, std::size_t size) {
    std::memcpy(Room(16), text, 16);
    Size_ += size;
  }
  void Add(std::size_t count, char c) {
    std::memset(Room(count), c, count);
    Size_ += count;
  }
  std::string_view View() const { return {Bytes_.data(), Size_}; }
  std::size_t Size() const { return Size_; }
  void Truncate(std::size_t size) { Size_ = size; }
  void Clear() { Size_ = 0; }

 private:
  char* Room(std::size_t more) {
    if (Size_ + more > Bytes_.size()) [[unlikely]]
      Grow(more);
    return Bytes_.data() + Size_;
  }
  [[gnu::noinline]] void Grow(std::size_t more) { Bytes_.resize(2 * (Size_ + more)); }
  std::vector<char> Bytes_ = std::vector<char>(4096);
  std::size_t Size_ = 0;
};

inline bool NeedsQuotes(char c, char delimiter) { return c == delimiter || c == '"' || c == '\n' || c == '\r'; }

// Whether the field holds the delimiter, a quote or a line break. Most
// fields are one character, an answer code: that is checked without a loop.
inline bool NeedsQuotes(std::string_view field, char delimiter) {
  if (field.size() == 1) return NeedsQuotes(field[0], delimiter);
  for (char c : field)
    if (NeedsQuotes(c, delimiter)) return true;
  return false;
}

// The field in quotes, each quote doubled.
void AppendQuoted(TLine& line, std::string_view field);

// The field as it was, quoted where it holds the delimiter, a quote or a line break.
void AppendField(TLine& line, std::string_view field, char delimiter);

// The delimiter, then scaled / 10^decimals with every decimal written out
// after `point`, quoted when the point is the delimiter.
void AppendDecimal(TLine& line, char delimiter, std::int64_t scaled, int decimals, char point);

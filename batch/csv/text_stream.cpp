#include "batch/csv/text_stream.h"

#include "text/text_encoding.h"

namespace {

constexpr char32_t Replacement = U'\uFFFD';

unsigned Unit(const std::string& raw, std::size_t at, TUtf16 order) {
  const auto first = static_cast<unsigned char>(raw[at]), second = static_cast<unsigned char>(raw[at + 1]);
  return order == TUtf16::LittleEndian ? first | second << 8 : first << 8 | second;
}

void AppendUnit(std::string& out, unsigned unit, TUtf16 order) {
  const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
  if (order == TUtf16::LittleEndian) {
    out += low;
    out += high;
  } else {
    out += high;
    out += low;
  }
}

}  // namespace

bool TInputText::Read(std::string& text, std::size_t size) {
  if (Utf16_ == TUtf16::No) {
    const std::size_t start = text.size();
    text += First_;
    First_.clear();
    const std::size_t before = text.size();
    text.resize(before + size);
    text.resize(before + std::fread(text.data() + before, 1, size, In_));
    const std::size_t got = text.size() - start;
    if (!Started_ && got > 0) {
      Started_ = true;
      const std::string_view head(text.data() + start, got);
      if (head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF")) {
        Utf16_ = head[0] == '\xFF' ? TUtf16::LittleEndian : TUtf16::BigEndian;
        Raw_.assign(head.substr(2));
        text.resize(start);
      }
    }
    if (Utf16_ == TUtf16::No) return got > 0;
  } else {
    const std::size_t before = Raw_.size();
    Raw_.resize(before + size);
    const std::size_t got = std::fread(Raw_.data() + before, 1, size, In_);
    Raw_.resize(before + got);
    if (got == 0) {
      // A byte left over, or a high surrogate with no low one, at the very end.
      if (!Raw_.empty() || HighSurrogate_) AppendUtf8(text, Replacement);
      Raw_.clear();
      HighSurrogate_ = 0;
      return false;
    }
  }
  std::size_t at = 0;
  for (; at + 1 < Raw_.size(); at += 2) {
    const char32_t unit = Unit(Raw_, at, Utf16_);
    if (unit >= 0xDC00 && unit < 0xE000) {
      AppendUtf8(text, HighSurrogate_ ? 0x10000 + ((HighSurrogate_ - 0xD800) << 10) + (unit - 0xDC00) : Replacement);
      HighSurrogate_ = 0;
      continue;
    }
    if (HighSurrogate_) AppendUtf8(text, Replacement);
    HighSurrogate_ = 0;
    if (unit >= 0xD800 && unit < 0xDC00)
      HighSurrogate_ = unit;
    else
      AppendUtf8(text, unit);
  }
  Raw_.erase(0, at);
  return true;
}

// What is written is whole lines, so no UTF-8 sequence is cut between two writes.
bool TOutputText::Write(std::string_view utf8) {
  if (Utf16_ == TUtf16::No) return Out_.Write(utf8);
  Encoded_.clear();
  if (!Started_ && !utf8.empty()) AppendUnit(Encoded_, 0xFEFF, Utf16_);
  Started_ = Started_ || !utf8.empty();
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
      c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += length;
    if (c >= 0x10000) {
      AppendUnit(Encoded_, 0xD800 + ((c - 0x10000) >> 10), Utf16_);
      AppendUnit(Encoded_, 0xDC00 + ((c - 0x10000) & 0x3FF), Utf16_);
    } else {
      AppendUnit(Encoded_, c, Utf16_);
    }
  }
  return Out_.Write(Encoded_);
}

/*
 * Lets the rest of the code read and write UTF-8 even when the file is UTF-16. The first read that
 * gets any bytes checks for a byte-order mark, which switches reading to the decoder and, through
 * Utf16(), tells the writer to encode.
 */
#include "batch/csv/text_stream.h"

bool TInputText::Read(std::string& text, std::size_t size) {
  if (Utf16_ == TUtf16::No) {
    const std::size_t start = text.size();
    // Bytes handed over up front come before anything read from the file, and are used once.
    text += First_;
    First_.clear();
    const std::size_t before = text.size();
    text.resize(before + size);
    text.resize(before + std::fread(text.data() + before, 1, size, In_));
    const std::size_t got = text.size() - start;
    // When a mark is found, the raw bytes just appended are taken back out of text, and everything
    // after the mark is decoded in their place.
    if (!Started_ && got > 0) {
      Started_ = true;
      const std::string_view head(text.data() + start, got);
      Utf16_ = Utf16MarkOf(head);
      if (Utf16_ != TUtf16::No) {
        Raw_.assign(head.substr(Utf16MarkSize));
        text.resize(start);
        Decoder_.AddBytes(Raw_, Utf16_, text);
      }
    }
    return got > 0;
  }
  Raw_.resize(size);
  Raw_.resize(std::fread(Raw_.data(), 1, size, In_));
  if (Raw_.empty()) {
    Decoder_.End(text);
    return false;
  }
  Decoder_.AddBytes(Raw_, Utf16_, text);
  return true;
}

// What is written is whole lines, so no UTF-8 sequence is cut between two writes.
bool TOutputText::Write(std::string_view utf8) {
  if (Utf16_ == TUtf16::No) return Out_.Write(utf8);
  Encoded_.clear();
  // The mark is U+FEFF in the text's own order.
  if (!Started_ && !utf8.empty()) AppendUtf16Bytes(Encoded_, "\uFEFF", Utf16_);
  Started_ = Started_ || !utf8.empty();
  AppendUtf16Bytes(Encoded_, utf8, Utf16_);
  return Out_.Write(Encoded_);
}

#pragma once
// The input read, and the output written, as UTF-8: a file in UTF-16 (as
// spreadsheets save "Unicode text") is known by its byte-order mark, read
// as UTF-8 and written back in UTF-16 with the same mark.
#include <cstdio>
#include <string>
#include <string_view>

#include "batch/output_stream.h"
#include "text/utf16.h"

class TInputText {
 public:
  // `first`: bytes of the input read already, which come before the rest.
  TInputText(std::FILE* in, std::string_view first) : In_(in), First_(first) {}
  // Appends what comes next, up to about `size` bytes; false once the end is reached.
  bool Read(std::string& text, std::size_t size);
  bool Failed() const { return std::ferror(In_) != 0; }
  TUtf16 Utf16() const { return Utf16_; }

 private:
  std::FILE* In_;
  std::string First_;
  bool Started_ = false;
  TUtf16 Utf16_ = TUtf16::No;
  std::string Raw_;  // UTF-16 bytes as read
  TUtf16Decoder Decoder_;
};

class TOutputText {
 public:
  TOutputText(TOutputStream& out, TUtf16 utf16) : Out_(out), Utf16_(utf16) {}
  // The byte-order mark goes before the first bytes, so that output that
  // stops before its header is empty. False once a write has failed.
  bool Write(std::string_view utf8);

 private:
  TOutputStream& Out_;
  TUtf16 Utf16_;
  bool Started_ = false;
  std::string Encoded_;
};

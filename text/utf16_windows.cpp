/*
 * Converts UTF-8 to the wchar_t UTF-16 of Windows by the shared encoder, and back by feeding each
 * unit to the shared decoder.
 */
#include "text/utf16_windows.h"

#include "text/utf16.h"

std::wstring Utf16FromUtf8(std::string_view utf8) {
  std::wstring wide;
  // UTF-8 never takes fewer bytes than UTF-16 takes units, so this is enough room.
  wide.reserve(utf8.size());
  ForEachUtf16Unit(utf8, [&](char16_t unit) { wide.push_back(static_cast<wchar_t>(unit)); });
  return wide;
}

std::string Utf8FromUtf16(std::wstring_view utf16) {
  std::string narrow;
  narrow.reserve(utf16.size());
  TUtf16Decoder decoder;
  for (wchar_t unit : utf16) decoder.AddUnit(static_cast<char16_t>(unit), narrow);
  decoder.End(narrow);
  return narrow;
}

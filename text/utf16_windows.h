#pragma once
// UTF-8 and the UTF-16 of the Windows API, both ways, by the one codec
// (text/utf16.h): Windows' wchar_t is a UTF-16 unit.
#include <string>
#include <string_view>

std::wstring Utf16FromUtf8(std::string_view utf8);
std::string Utf8FromUtf16(std::wstring_view utf16);

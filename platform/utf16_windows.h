#pragma once
// UTF-8 and the UTF-16 of the Windows API, both ways.
#include <string>
#include <string_view>

std::wstring Utf16FromUtf8(std::string_view utf8);
std::string Utf8FromUtf16(std::wstring_view utf16);

// errno for a Windows error, as the C library would set it.
int ErrnoOf(unsigned long windowsError);

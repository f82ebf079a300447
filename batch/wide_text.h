#pragma once
// UTF-8 and the UTF-16 of the Windows API, both ways.
#include <string>
#include <string_view>

std::wstring Widened(std::string_view utf8);
std::string Narrowed(std::wstring_view utf16);

// errno for a Windows error, as the C library would set it.
int ErrnoOf(unsigned long windowsError);

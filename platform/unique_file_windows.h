#pragma once
// A new file of a name no other file has, in a folder: FOLDER + STEM + six
// hex digits, tried until one does not exist yet.
#include <windows.h>

#include <string>

// The handle, and the name in `path`; INVALID_HANDLE_VALUE, with the
// system's last error, where none could be made.
HANDLE CreateUniqueFile(const std::wstring& folderAndStem, DWORD access, DWORD share, DWORD flags, std::wstring& path);

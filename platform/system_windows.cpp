/*
 * The Windows side of the system layer. UTF-8 strings are converted to UTF-16 at each call into
 * the system, so arguments, paths and console text can hold names outside the ANSI code page.
 * GetConsoleMode tells consoles apart from files and pipes. File identity comes from the volume
 * serial number and file index read through an open handle.
 */
#include "platform/system.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include "text/utf16_windows.h"

#include <ctime>

// The narrow argv is in the ANSI code page, which cannot hold every name.
std::vector<std::string> CommandLineArguments(int, char**) {
  int count = 0;
  // CommandLineToArgvW splits the wide command line using the usual quoting rules. Entry 0 is the
  // program, so arguments start at 1, and the whole array is freed at once with LocalFree.
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(Utf8FromUtf16(wide[i]));
  LocalFree(wide);
  return arguments;
}

// In text mode the C library would write CRLF for every LF.
void UseBinaryStandardStreams() {
  // stderr is set too, so messages written with fwrite keep their LF line endings.
  for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
}

std::FILE* OpenToRead(const std::string& path) { return _wfopen(Utf16FromUtf8(path).c_str(), L"rb"); }

void RemoveFile(const std::string& path) { DeleteFileW(Utf16FromUtf8(path).c_str()); }

namespace {

HANDLE ConsoleOf(std::FILE* stream) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  // GetConsoleMode fails for files and pipes, so a redirected stream gives nullptr and is written
  // as bytes.
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

}  // namespace

bool IsTerminal(std::FILE* stream) { return ConsoleOf(stream) != nullptr; }

// A console shows bytes in its own code page; UTF-16 it shows as meant.
void WriteText(std::FILE* stream, std::string_view text) {
  HANDLE console = ConsoleOf(stream);
  if (!console) {
    std::fwrite(text.data(), 1, text.size(), stream);
    return;
  }
  // Flushing first keeps earlier fwrite output, still waiting in the C buffer, ahead of the text
  // written straight to the console.
  std::fflush(stream);
  const std::wstring wide = Utf16FromUtf8(text);
  DWORD written = 0;
  WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
}

namespace {

// The volume and the file's index, which every name of the file shares.
bool IdentityOf(const std::string& path, BY_HANDLE_FILE_INFORMATION& information) {
  // FILE_FLAG_BACKUP_SEMANTICS lets a folder be opened as well. Access 0 asks for no rights, so a
  // file that others hold open can still be queried.
  HANDLE handle = CreateFileW(Utf16FromUtf8(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  const bool known = GetFileInformationByHandle(handle, &information);
  CloseHandle(handle);
  return known;
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
  BY_HANDLE_FILE_INFORMATION first{}, second{};
  return IdentityOf(a, first) && IdentityOf(b, second) && first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
         first.nFileIndexHigh == second.nFileIndexHigh && first.nFileIndexLow == second.nFileIndexLow;
}

bool IsNullDevice(const std::string& path) {
  std::string upper;
  // The comparison ignores ASCII case: "nul", "Nul" and "\\.\nul" all match, but a path such as
  // C:\x\NUL does not.
  for (char c : path) upper += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  return upper == "NUL" || upper == "\\\\.\\NUL";
}

bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Utf16FromUtf8(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string DocumentsFolder() {
  wchar_t folder[MAX_PATH] = {};
  // CSIDL_PERSONAL is the user's documents folder. SHGFP_TYPE_CURRENT gives where that folder is
  // now, including after the user has moved it.
  return SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, folder))
             ? Utf8FromUtf16(folder)
             : "";
}

std::tm LocalTime(std::time_t time) {
  std::tm local{};
  localtime_s(&local, &time);
  return local;
}

// Only the primary language is compared, so any Russian sublanguage counts.
bool UserLanguageIsRussian() { return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN; }

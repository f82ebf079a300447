/*
 * Loads the Russian .mo catalogue from beside the running program into a file-wide TMoCatalogue
 * and answers lookups from it, giving back the English where the file cannot be opened or has no
 * entry.
 */
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/catalogue.h"
#include "text/mo_catalogue.h"
#include "text/utf16_windows.h"

namespace {

TMoCatalogue catalogue_;

// The Russian catalogue beside the program: locale\ru\LC_MESSAGES\sf36-score.mo.
std::wstring CataloguePath() {
  std::wstring program(MAX_PATH, L'\0');
  // GetModuleFileNameW returns the buffer's full size when the path is cut off, so the buffer
  // doubles until the path fits.
  for (;;) {
    const DWORD size = GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
    if (size == 0) return {};
    if (size < program.size()) {
      program.resize(size);
      break;
    }
    program.resize(program.size() * 2);
  }
  return program.substr(0, program.find_last_of(L"\\/") + 1) + L"locale\\ru\\LC_MESSAGES\\" +
         Utf16FromUtf8(CatalogueDomain) + L".mo";
}

}  // namespace

void OpenCatalogue() {
  std::FILE* file = _wfopen(CataloguePath().c_str(), L"rb");
  if (!file) return;
  std::string bytes;
  char chunk[1 << 14];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, got);
  std::fclose(file);
  catalogue_.Read(std::move(bytes));
}

const char* FromCatalogue(const char* english) {
  const char* translation = catalogue_.Find(english);
  return translation ? translation : english;
}

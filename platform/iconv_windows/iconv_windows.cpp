#include "iconv.h"

#include <windows.h>

#include <cerrno>
#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

struct TIconv {
  UINT From, To;
  bool SingleByte;  // From, a byte a character
};

namespace {

constexpr UINT Gb18030 = 54936;

bool AllDigits(std::string_view text) {
  return !text.empty() && text.size() <= 5 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

UINT Number(std::string_view digits) {
  UINT number = 0;
  for (char c : digits) number = number * 10 + static_cast<UINT>(c - '0');
  return number;
}

// Windows' code page for an encoding by a name glibc knows it by, in any
// case, its "//" options aside; 0 for none. So a file reads here where it
// reads on Linux, and one that names an encoding glibc lacks is refused.
UINT CodePageOf(const char* given) {
  std::string name(given ? given : "");
  name = name.substr(0, name.find("//"));
  for (char& c : name) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  static const struct {
    std::string_view Name;
    UINT CodePage;
  } names[] = {
      {"UTF-8", CP_UTF8},  {"UTF8", CP_UTF8},  {"US-ASCII", 20127}, {"ASCII", 20127}, {"ANSI_X3.4-1968", 20127},
      {"KOI8-R", 20866},   {"KOI8-U", 21866},  {"LATIN1", 28591},   {"BIG-5", 950},   {"BIG5", 950},
      {"GBK", 936},        {"GB18030", Gb18030}, {"EUC-KR", 51949}, {"SHIFT_JIS", 932}, {"SJIS", 932},
      {"ASMO-708", 708},   {"MACINTOSH", 10000}, {"MAC", 10000},    {"MACCYRILLIC", 10007},
  };
  for (const auto& entry : names)
    if (name == entry.Name) return entry.CodePage;
  // CP<n> for each; WINDOWS-<n> for Windows' own, IBM<n> for IBM's, as glibc has them.
  static const struct {
    UINT Number;
    bool Windows, Ibm;
  } numbered[] = {
      {437, false, true},   {500, false, true},   {737, false, false},  {775, false, true},  {850, false, true},
      {852, false, true},   {855, false, true},   {857, false, true},   {858, false, true},  {860, false, true},
      {861, false, true},   {862, false, true},   {863, false, true},   {864, false, true},  {865, false, true},
      {866, false, true},   {869, false, true},   {874, true, true},    {875, false, true},  {932, false, true},
      {936, true, false},   {949, false, false},  {950, false, false},  {1026, false, true}, {1140, false, true},
      {1250, true, false},  {1251, true, false},  {1252, true, false},  {1253, true, false}, {1254, true, false},
      {1255, true, false},  {1256, true, false},  {1257, true, false},  {1258, true, false}, {1361, false, false},
      {10007, false, false},
  };
  for (std::string_view prefix : {"CP", "WINDOWS-", "IBM"}) {
    const std::string_view digits = std::string_view(name).substr(std::min(prefix.size(), name.size()));
    if (!name.starts_with(prefix) || !AllDigits(digits)) continue;
    for (const auto& entry : numbered)
      if (entry.Number == Number(digits) && (prefix == "CP" || (prefix == "IBM" ? entry.Ibm : entry.Windows)))
        return entry.Number;
  }
  for (std::string_view prefix : {"ISO-8859-", "ISO8859-", "ISO_8859-"}) {
    const std::string_view digits = std::string_view(name).substr(std::min(prefix.size(), name.size()));
    if (!name.starts_with(prefix) || !AllDigits(digits)) continue;
    const UINT part = Number(digits);
    if (part >= 1 && part <= 9) return 28590 + part;
    if (part == 13) return 28603;
    if (part == 15) return 28605;
  }
  return 0;
}

bool SingleByte(UINT codePage) {
  CPINFO info;
  return codePage != CP_UTF8 && GetCPInfo(codePage, &info) && info.MaxCharSize == 1;
}

// Those whose characters are told apart here and that Windows checks
// (MB_ERR_INVALID_CHARS): one byte a character, a lead byte and one more,
// UTF-8, GB18030. Not the stateful ones, nor UTF-7.
bool Known(UINT codePage) {
  if (codePage == 0 || !IsValidCodePage(codePage)) return false;
  if (codePage == CP_UTF8 || codePage == Gb18030) return true;
  if ((codePage >= 50220 && codePage <= 50229) || codePage == 52936 || (codePage >= 57002 && codePage <= 57011) ||
      codePage == CP_UTF7 || codePage == 42)
    return false;
  CPINFO info;
  return GetCPInfo(codePage, &info) && info.MaxCharSize <= 2;
}

// Windows reads a byte that its code page leaves undefined as a C1 control
// or a private-use character, and one past ASCII in US-ASCII as the ASCII
// below it; glibc refuses them.
bool Undefined(UINT codePage, unsigned char byte, wchar_t c) {
  const bool windows = (codePage >= 1250 && codePage <= 1258) || codePage == 874;
  const bool iso = codePage >= 28591 && codePage <= 28605;
  return (codePage == 20127 && byte >= 0x80) || (windows && c >= 0x80 && c <= 0x9F) ||
         ((windows || iso) && c >= 0xE000 && c <= 0xF8FF);
}

bool InRange(unsigned char c, unsigned low, unsigned high) { return c >= low && c <= high; }

// The bytes of the character starting at `text`, 0 where none starts so;
// `valid` whether the `left` bytes there can begin it, for one cut off.
size_t CharacterSize(UINT codePage, const unsigned char* text, size_t left, bool& valid) {
  const unsigned char lead = text[0];
  valid = true;
  if (codePage == CP_UTF8) {
    size_t size = 0;
    unsigned low = 0x80, high = 0xBF;  // of the second byte
    if (lead < 0x80) return 1;
    if (InRange(lead, 0xC2, 0xDF)) size = 2;
    else if (InRange(lead, 0xE0, 0xEF)) size = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    else if (InRange(lead, 0xF0, 0xF4)) size = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    else return 0;
    for (size_t k = 1; k < size && k < left; ++k)
      valid = valid && InRange(text[k], k == 1 ? low : 0x80, k == 1 ? high : 0xBF);
    return size;
  }
  if (codePage == Gb18030) {
    if (lead < 0x80) return 1;
    if (!InRange(lead, 0x81, 0xFE)) return 0;
    if (left < 2) return 2;
    if (!InRange(text[1], 0x30, 0x39)) return 2;
    if (left >= 3) valid = InRange(text[2], 0x81, 0xFE);
    return 4;
  }
  return IsDBCSLeadByteEx(codePage, lead) ? 2 : 1;
}

// One character's bytes in UTF-16; false where the code page has no such character.
bool Decode(UINT codePage, bool singleByte, const char* bytes, size_t size, std::wstring& wide) {
  wchar_t units[4];
  const int count = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes, static_cast<int>(size), units, 4);
  if (count <= 0) return false;
  if (singleByte && Undefined(codePage, static_cast<unsigned char>(bytes[0]), units[0])) return false;
  wide.assign(units, static_cast<size_t>(count));
  return true;
}

// UTF-16 in the code page; false where it has no such character.
bool Encode(UINT codePage, const std::wstring& wide, std::string& bytes) {
  const bool unicode = codePage == CP_UTF8 || codePage == Gb18030;
  const DWORD flags = unicode ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  BOOL defaulted = FALSE;
  const int length = static_cast<int>(wide.size());
  const int size = WideCharToMultiByte(codePage, flags, wide.data(), length, nullptr, 0, nullptr,
                                       unicode ? nullptr : &defaulted);
  if (size <= 0 || defaulted) return false;
  bytes.resize(static_cast<size_t>(size));
  return WideCharToMultiByte(codePage, flags, wide.data(), length, bytes.data(), size, nullptr,
                             unicode ? nullptr : &defaulted) == size &&
         !defaulted;
}

// All of the input at once, where it converts whole and fits.
bool ConvertWhole(const TIconv& converter, const char* in, size_t inLeft, std::string& bytes, size_t room) {
  if (inLeft > INT_MAX / 4) return false;
  const int length = static_cast<int>(inLeft);
  const int units = MultiByteToWideChar(converter.From, MB_ERR_INVALID_CHARS, in, length, nullptr, 0);
  if (units <= 0) return false;
  std::wstring wide(static_cast<size_t>(units), L'\0');
  if (MultiByteToWideChar(converter.From, MB_ERR_INVALID_CHARS, in, length, wide.data(), units) != units) return false;
  if (converter.SingleByte) {
    if (wide.size() != inLeft) return false;
    for (std::size_t k = 0; k < wide.size(); ++k)
      if (Undefined(converter.From, static_cast<unsigned char>(in[k]), wide[k])) return false;
  }
  return Encode(converter.To, wide, bytes) && bytes.size() <= room;
}

size_t Fail(int error) {
  errno = error;
  return static_cast<size_t>(-1);
}

}  // namespace

extern "C" iconv_t iconv_open(const char* to, const char* from) {
  const UINT toPage = CodePageOf(to), fromPage = CodePageOf(from);
  if (!Known(toPage) || !Known(fromPage)) {
    errno = EINVAL;
    return reinterpret_cast<iconv_t>(-1);
  }
  TIconv* converter = new (std::nothrow) TIconv{fromPage, toPage, SingleByte(fromPage)};
  if (!converter) {
    errno = ENOMEM;
    return reinterpret_cast<iconv_t>(-1);
  }
  return converter;
}

extern "C" int iconv_close(iconv_t converter) {
  delete converter;
  return 0;
}

// The code pages keep no state between calls: a call without input has nothing to reset or end.
extern "C" size_t iconv(iconv_t converter, char** in, size_t* inLeft, char** out, size_t* outLeft) {
  if (!in || !*in || !inLeft || *inLeft == 0) return 0;
  std::string bytes;
  if (ConvertWhole(*converter, *in, *inLeft, bytes, *outLeft)) {
    std::memcpy(*out, bytes.data(), bytes.size());
    *out += bytes.size();
    *outLeft -= bytes.size();
    *in += *inLeft;
    *inLeft = 0;
    return 0;
  }
  // Character by character, to stop where glibc would.
  std::wstring wide;
  while (*inLeft > 0) {
    bool valid = true;
    const size_t size = CharacterSize(converter->From, reinterpret_cast<const unsigned char*>(*in), *inLeft, valid);
    if (size == 0 || !valid) return Fail(EILSEQ);
    if (size > *inLeft) return Fail(EINVAL);
    if (!Decode(converter->From, converter->SingleByte, *in, size, wide) || !Encode(converter->To, wide, bytes))
      return Fail(EILSEQ);
    if (bytes.size() > *outLeft) return Fail(E2BIG);
    std::memcpy(*out, bytes.data(), bytes.size());
    *out += bytes.size();
    *outLeft -= bytes.size();
    *in += size;
    *inLeft -= size;
  }
  return 0;
}

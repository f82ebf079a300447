#pragma once
// A catalogue as GNU msgfmt writes it (.mo), read where no gettext is: in
// sf36-score.exe, since Debian has no MinGW build of libintl. Its
// translations looked up by the English, as gettext looks them up.
#include <cstdint>
#include <string>
#include <string_view>

class TMoCatalogue {
 public:
  // False, the catalogue left empty, where `bytes` is no whole catalogue.
  bool Read(std::string bytes);
  // The translation, or nullptr where there is none.
  const char* Find(std::string_view english) const;

 private:
  std::uint32_t Word(std::size_t at) const;
  std::string_view Entry(std::uint32_t table, std::uint32_t index) const;

  std::string bytes_;
  std::uint32_t count_ = 0, originals_ = 0, translations_ = 0;
  bool swapped_ = false;  // written on a machine of the other byte order
};

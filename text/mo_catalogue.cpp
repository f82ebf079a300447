/*
 * Reads a msgfmt catalogue held whole in memory and looks translations up in it by their English.
 * Read checks the magic in either byte order and then every table entry, so Entry and Find can
 * later read strings with no further bounds checks. Word turns each 32-bit header or table field
 * into the machine's byte order.
 */
#include "text/mo_catalogue.h"

#include <cstring>

namespace {
constexpr std::uint32_t Magic = 0x950412de;
constexpr std::uint32_t SwappedMagic = 0xde120495;
}  // namespace

std::uint32_t TMoCatalogue::Word(std::size_t at) const {
  std::uint32_t word;
  std::memcpy(&word, bytes_.data() + at, sizeof word);
  return swapped_ ? __builtin_bswap32(word) : word;
}

// The entry's string; its bounds were checked as the catalogue was read.
std::string_view TMoCatalogue::Entry(std::uint32_t table, std::uint32_t index) const {
  // Each entry is two words: the string's length, then its offset in the file.
  const std::size_t at = table + std::size_t{8} * index;
  return {bytes_.data() + Word(at + 4), Word(at)};
}

bool TMoCatalogue::Read(std::string bytes) {
  bytes_ = std::move(bytes);
  count_ = 0;
  if (bytes_.size() < 20) return false;
  swapped_ = false;
  const std::uint32_t magic = Word(0);
  // swapped_ is false while the magic itself is read, so Word(0) gives the raw word, and a file
  // from a machine of the other byte order shows the swapped magic.
  swapped_ = magic == SwappedMagic;
  if (magic != Magic && !swapped_) return false;
  const std::uint32_t count = Word(8), originals = Word(12), translations = Word(16);
  const std::size_t size = bytes_.size();
  // Each table must hold count entries of 8 bytes; dividing rather than multiplying keeps a huge
  // count from overflowing.
  for (std::uint32_t table : {originals, translations})
    if (table > size || (size - table) / 8 < count) return false;
  // Every string within the file and ended by its NUL, as gettext hands it out.
  for (std::uint32_t table : {originals, translations})
    for (std::uint32_t k = 0; k < count; ++k) {
      const std::size_t at = table + std::size_t{8} * k;
      const std::size_t length = Word(at), offset = Word(at + 4);
      // offset + length must stay below the size, so the NUL checked here lies inside the file.
      if (offset >= size || size - offset <= length || bytes_[offset + length] != '\0') return false;
    }
  count_ = count;
  originals_ = originals;
  translations_ = translations;
  return true;
}

const char* TMoCatalogue::Find(std::string_view english) const {
  // msgfmt sorts the originals bytewise: a binary search, as gettext's own.
  std::uint32_t low = 0, high = count_;
  while (low < high) {
    const std::uint32_t middle = low + (high - low) / 2;
    const int order = english.compare(Entry(originals_, middle));
    if (order == 0) {
      const std::string_view translation = Entry(translations_, middle);
      // An empty translation gives nullptr, as a missing one does.
      return translation.empty() ? nullptr : translation.data();
    }
    if (order < 0)
      high = middle;
    else
      low = middle + 1;
  }
  return nullptr;
}

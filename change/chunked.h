#pragma once
// Storage that grows a large chunk at a time: nothing moved, no spare half
// as a doubling vector has, and a few allocations for a million rows.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

template <class T, std::size_t ChunkBits = 16>
class TChunked {
 public:
  void push_back(const T& value) {
    if (chunks_.empty() || chunks_.back().size() == Chunk) chunks_.emplace_back().reserve(Chunk);
    chunks_.back().push_back(value);
    ++size_;
  }
  T& operator[](std::size_t k) { return chunks_[k >> ChunkBits][k & (Chunk - 1)]; }
  const T& operator[](std::size_t k) const { return chunks_[k >> ChunkBits][k & (Chunk - 1)]; }
  std::size_t size() const { return size_; }

 private:
  static constexpr std::size_t Chunk = std::size_t{1} << ChunkBits;
  std::vector<std::vector<T>> chunks_;
  std::size_t size_ = 0;
};

// Texts one after another in mebibyte blocks, each known by its place.
class TTexts {
 public:
  std::uint64_t Add(std::string_view text) {
    if (blocks_.empty() || blocks_.back().size() + text.size() > blocks_.back().capacity())
      blocks_.emplace_back().reserve(std::max(Block, text.size()));
    std::string& block = blocks_.back();
    const std::uint64_t place = (std::uint64_t{blocks_.size() - 1} << 32) | block.size();
    block += text;
    return place;
  }
  std::string_view View(std::uint64_t place, std::size_t size) const {
    return std::string_view(blocks_[place >> 32]).substr(place & 0xFFFFFFFF, size);
  }

 private:
  static constexpr std::size_t Block = 1 << 20;
  std::vector<std::string> blocks_;
};

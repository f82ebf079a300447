#pragma once
// Texts each once (the respondents' ids, the visit values), numbered in the
// order they first come: an open-addressed table of numbers over the
// texts, so that 400,000 ids take a few allocations rather than one each.
#include <cstdint>
#include <string_view>
#include <vector>

#include "change/chunked.h"

class TIdIndex {
 public:
  // The id's number, a new one where it has not come before.
  std::uint32_t Add(std::string_view id);
  std::string_view Id(std::uint32_t number) const { return texts_.View(places_[number], sizes_[number]); }
  std::size_t size() const { return places_.size(); }

 private:
  void Grow();
  std::vector<std::uint32_t> slots_ = std::vector<std::uint32_t>(1024);  // number + 1; 0 empty
  std::vector<std::uint64_t> places_;
  std::vector<std::uint32_t> sizes_;
  TTexts texts_;
};

/*
 * Add probes linearly from the id's hash, masked to the table's size. The table starts at 1024
 * slots and only ever doubles, so the mask stays valid. A slot holds number + 1, with zero meaning
 * empty.
 */
#include "change/id_index.h"

#include <functional>

std::uint32_t TIdIndex::Add(std::string_view id) {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = std::hash<std::string_view>{}(id) & mask;; at = (at + 1) & mask) {
    const std::uint32_t slot = slots_[at];
    if (slot == 0) {
      const auto number = static_cast<std::uint32_t>(places_.size());
      places_.push_back(texts_.Add(id));
      sizes_.push_back(static_cast<std::uint32_t>(id.size()));
      slots_[at] = number + 1;
      // The table doubles once it is more than half full: the 513th id gives 1026 > 1024, so it
      // grows to 2048 slots.
      if (2 * places_.size() > slots_.size()) Grow();
      return number;
    }
    if (Id(slot - 1) == id) return slot - 1;
  }
}

void TIdIndex::Grow() {
  slots_.assign(2 * slots_.size(), 0);
  const std::size_t mask = slots_.size() - 1;
  for (std::uint32_t number = 0; number < places_.size(); ++number) {
    std::size_t at = std::hash<std::string_view>{}(Id(number)) & mask;
    while (slots_[at] != 0) at = (at + 1) & mask;
    slots_[at] = number + 1;
  }
}

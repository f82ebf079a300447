#pragma once
// A fixed array numbered from 1, as questions, sub-items and answer slots are.
#include <array>
#include <cstddef>

template <class T, std::size_t Count>
struct IndexedFromOne {
  std::array<T, Count> Items;

  static constexpr std::size_t Size() { return Count; }
  constexpr const T& operator[](std::size_t number) const { return Items.at(number - 1); }
  constexpr T& operator[](std::size_t number) { return Items.at(number - 1); }
};

#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "platform/engine/random.h"

namespace Jorvane {

namespace Common {

// 100 is always true, and a negative percentage never.
inline bool CheckProbability(float probabilityPercentile) {
  return Random::Range(0.f, 100.f) <= probabilityPercentile;
}

}  // namespace Common

// None for an empty list.
template <std::ranges::random_access_range Items>
std::optional<std::ranges::range_value_t<Items>> GetRandomItem(const Items& items) {
  if (std::ranges::empty(items)) return std::nullopt;
  return items[Random::Range(0, static_cast<int>(std::ranges::size(items)))];
}

template <typename T>
std::vector<T> Shuffle(std::vector<T> items) {
  for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
    std::swap(items[i], items[Random::Range(0, i + 1)]);
  }
  return items;
}

// At most `count` of the items, in a random order.
template <typename T>
std::vector<T> PickRandomRange(std::vector<T> items, std::size_t count) {
  items = Shuffle(std::move(items));
  items.erase(items.begin() + std::min(count, items.size()), items.end());
  return items;
}

// Throws `std::out_of_range` for an empty list.
template <std::ranges::random_access_range Items>
std::ranges::range_value_t<Items> PickRandom(const Items& items) {
  if (auto item = GetRandomItem(items)) return *std::move(item);
  throw std::out_of_range("There is no item to pick");
}

}  // namespace Jorvane

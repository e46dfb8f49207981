#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Jorvane::figures {

// Of an odd count, the middle one; of an even count, the mean of the middle two.
inline double Median(std::vector<double> values) {
  if (values.empty()) throw std::invalid_argument("There is no median of nothing");
  std::ranges::sort(values);
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace Jorvane::figures

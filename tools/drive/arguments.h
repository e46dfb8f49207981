#pragma once

#include <string>
#include <string_view>

#include "platform/engine/geometry.h"

namespace Jorvane::drive {

// Reads a command line from left to right. Whatever is missing or malformed throws
// `std::invalid_argument`.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : rest_(line) {}

  bool AtEnd() const;
  bool NextIsNumber() const;

  std::string Word();
  double Number();
  double Seconds();
  // "X Y" in pixels from the top left, as the world coordinates of that pixel's middle.
  Vec2 Point();
  // "on" or "off".
  bool Switch();
  // All that follows the next blank, as it stands.
  std::string Rest();
  // Checks that nothing is left.
  void End() const;

 private:
  std::string_view rest_;
};

}  // namespace Jorvane::drive

#pragma once

#include <vector>

namespace Jorvane {

// A smooth function of time through a few keys, level before the first and after the last.
struct Curve {
  struct Key {
    float time;
    float value;
  };

  // In order of time.
  std::vector<Key> keys;

  // Replaces a key at the same time.
  void AddKey(float time, float value);
  // 0 without keys.
  float Evaluate(float time) const;
};

}  // namespace Jorvane

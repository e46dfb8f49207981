#pragma once

#include <cstdint>

namespace Jorvane {

// Today's day number: whole days from 1 January 2000 on the local clock.
int Today();

// Whether `day` is today or one of the `days` before it.
bool IsWithinDays(int day, int days);

// The nearest 32-bit number. Counts also come from files and from the back end, and must not wrap.
int Saturated(std::int64_t number);

inline int SaturatedSum(int a, int b) {
  return Saturated(std::int64_t{a} + b);
}

}  // namespace Jorvane

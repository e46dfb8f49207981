#pragma once

#include <chrono>

#include "platform/formats/date_time.h"

// User data stores a date as a day number, counted from 1 January 2000. No function here converts
// between time zones, and each drops its fraction towards zero.
namespace Jorvane::Common {

constexpr DateTime GetMilleniumDate() {
  return DateTime::Of(2000, 1, 1);
}

constexpr int DaysFromMillenium(DateTime dt) {
  return static_cast<int>((dt - GetMilleniumDate()) / std::chrono::days(1));
}

constexpr DateTime MilleniumTimestampToDate(int dayNumber) {
  return GetMilleniumDate() + std::chrono::days(dayNumber);
}

constexpr int MinutesDifference(DateTime previous, DateTime current) {
  return static_cast<int>((current - previous) / std::chrono::minutes(1));
}

}  // namespace Jorvane::Common

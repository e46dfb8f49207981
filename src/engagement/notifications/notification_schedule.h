#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/formats/date_time.h"
#include "platform/formats/record.h"
#include "userdata/preferences/prompt_schedules.h"

namespace Jorvane {

struct NotificationInterval {
  // Nothing is trimmed.
  std::vector<std::string> categoriesArray() const;

  int daysAfter = 0;       // after the previous interval; for the first, after today
  std::string categories;  // "A,B,C"
  JV_RECORD(NotificationInterval, (daysAfter), (categories));
};

// When a player of one lifecycle segment is reminded, and with which kinds of text.
struct NotificationSchedule {
  std::vector<NotificationInterval> intervals;
  JV_RECORD(NotificationSchedule, (intervals));
};

// One reminder of a schedule, still without its text.
struct NotificationSlot {
  DateTime when;
  std::vector<std::string> categories;
};

// A random minute of the preferred part of the day, `days` after today.
DateTime CalculateDeliveryDateTime(int days, NotificationPreference preference);

// Chooses the text of a slot before its time is drawn, and says whether there was one.
using NotificationPick = std::function<bool(const std::vector<std::string>& categories)>;

// A slot for each interval; then the last interval again and again, up to `repeatIntervalLimit`
// days from today. When the first would come within `minHoursThreshold` hours, all move on by a
// day. An interval whose categories `pick` finds no text for has no slot, but its days count.
// Throws `std::invalid_argument` for a schedule without intervals.
std::vector<NotificationSlot> ExpandSchedule(const NotificationSchedule& schedule,
                                             NotificationPreference preference,
                                             int minHoursThreshold, int repeatIntervalLimit,
                                             const NotificationPick& pick = {});

}  // namespace Jorvane

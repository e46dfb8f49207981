/*
 * Turns a schedule of day gaps into dated slots. Expansion keeps a running count of days from
 * today, asks the caller's pick for a text, and only then draws a random minute in the preferred
 * part of the day. After the listed intervals it repeats the last one until the limit.
 */
#include "engagement/notifications/notification_schedule.h"

#include <stdexcept>

#include "platform/engine/game_time.h"
#include "platform/engine/random.h"
#include "platform/formats/strings.h"

namespace Jorvane {
namespace {

using namespace std::chrono_literals;

struct PartOfDay {
  std::chrono::minutes start;
  int minutes;
};

PartOfDay WindowOf(NotificationPreference preference) {
  switch (preference) {
    case NotificationPreference::Morning:
      return {8h + 30min, 120};
    case NotificationPreference::Midday:
      return {12h, 90};
    case NotificationPreference::Evening:
      return {19h, 120};
    default:
      return {14h + 30min, 180};
  }
}

}  // namespace

std::vector<std::string> NotificationInterval::categoriesArray() const {
  return Split(categories, ',');
}

DateTime CalculateDeliveryDateTime(int days, NotificationPreference preference) {
  // Morning with days at 2 gives a time from 8:30 to 10:29 on the day after tomorrow.
  const PartOfDay window = WindowOf(preference);
  return Time::Now().Date() + std::chrono::days(days) + window.start +
         std::chrono::minutes(Random::Range(0, window.minutes));
}

std::vector<NotificationSlot> ExpandSchedule(const NotificationSchedule& schedule,
                                             NotificationPreference preference,
                                             int minHoursThreshold, int repeatIntervalLimit,
                                             const NotificationPick& pick) {
  if (schedule.intervals.empty()) throw std::invalid_argument("Notification schedule is empty");

  std::vector<NotificationSlot> slots;
  int days = 0;
  const auto add = [&](const NotificationInterval& interval, bool first) {
    days += interval.daysAfter;
    std::vector<std::string> categories = interval.categoriesArray();
    if (pick && !pick(categories)) return;
    DateTime when = CalculateDeliveryDateTime(days, preference);
    // Later intervals count from the day that the first one really takes.
    if (first && when < Time::Now() + std::chrono::hours(minHoursThreshold)) {
      // At 18:00 with a threshold of 4 hours, a draw of 19:30 today is before 22:00 and moves to
      // 19:30 tomorrow. The day count becomes 1, so a next interval of 2 days lands on day 3.
      when = when + std::chrono::days(1);
      ++days;
    }
    slots.push_back({when, std::move(categories)});
  };

  for (std::size_t i = 0; i < schedule.intervals.size(); ++i) add(schedule.intervals[i], i == 0);
  // Gaps of 1, 3 and 7 end on day 11; with a limit of 30 the last repeats on days 18 and 25, and
  // 32 would be too far. A last gap below 1 is not repeated, as the loop would never end.
  const NotificationInterval& last = schedule.intervals.back();
  while (last.daysAfter >= 1 && days <= repeatIntervalLimit - last.daysAfter) add(last, false);
  return slots;
}

}  // namespace Jorvane

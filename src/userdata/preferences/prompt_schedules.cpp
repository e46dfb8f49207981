/*
 * Decides when to ask again by walking an index along a table of day counts. Both schedules read
 * the table through `EntryAt`, which also keeps the index in range. For ratings, `ShouldTrigger`
 * compares the days of use with the current entry, and `SetupNextInterval` restarts the count one
 * entry further on.
 */
#include "userdata/preferences/prompt_schedules.h"

#include <algorithm>

#include "core/log/debug.h"
#include "userdata/counting.h"
#include "userdata/user_data.h"
#include "userdata/user_data_events.h"

namespace Jorvane {
namespace {

// Holds `index` to the end of the table, and gives its entry.
int EntryAt(int& index, const std::vector<int>& intervals) {
  // With {3, 7, 14} an index of 3 is held to 2 and gives 14. An empty table gives -1, which `at`
  // rejects by throwing; `index` is written only after that read, so a throw leaves it as it was.
  const int held = std::min(index, static_cast<int>(intervals.size()) - 1);
  const int entry = intervals.at(held);
  index = held;
  return entry;
}

}  // namespace

void PushNotificationSettings::SetCurrentInterval(const std::vector<int>& intervals) {
  nextDistinctDaysCountToAsk = EntryAt(intervalIndex, intervals);
}

void PushNotificationSettings::SetNextInterval(const std::vector<int>& intervals) {
  // Starts from -1, so the first decline lands on entry 0.
  ++intervalIndex;
  SetCurrentInterval(intervals);
  Debug::Log(fmt::format("Will Ask again for notifications opt-in in {} distinct days",
                         nextDistinctDaysCountToAsk));
}

void RateOurAppSettings::SetInterval(const std::vector<int>& intervals) {
  // Unlike the notification schedule, an index still at -1 counts as entry 0 here.
  intervalIndex = std::max(intervalIndex, 0);
  nextDistinctDaysCountToAsk = EntryAt(intervalIndex, intervals);
}

void RateOurAppSettings::SetNextInterval(const std::vector<int>& intervals) {
  ++intervalIndex;
  SetInterval(intervals);
}

bool RateOurAppSettings::ShouldTrigger(const std::vector<int>& intervals) {
  const UserStatistics& statistics = UserData::userStats();
  if (nextDistinctDaysCountToAsk == -1) {
    if (makeRequestOnDay0) {
      // No count of days is below 0, so the request is due at once. The index stays at -1, and the
      // first decline then leads to entry 0.
      nextDistinctDaysCountToAsk = 0;
    } else {
      lastRequestTimestamp = statistics.firstDayAppOpenedTimestamp;
      intervalIndex = 0;
      SetInterval(intervals);
    }
  }
  if (statistics.GetDistinctDaysFromDate(lastRequestTimestamp) >= nextDistinctDaysCountToAsk) {
    return true;
  }
  try {
    // The comparison is already done, so a changed entry takes effect with the next call.
    SetInterval(intervals);  // the table may have changed since
  } catch (const std::out_of_range& error) {
    Debug::LogHandledException(error);
  }
  return false;
}

void RateOurAppSettings::SetupNextInterval(const std::vector<int>& intervals) {
  // Set before the step that can throw, so the count restarts today even with an empty table.
  lastRequestTimestamp = Today();
  try {
    SetNextInterval(intervals);
  } catch (const std::out_of_range& error) {
    Debug::LogHandledException(error);
  }
}

void RateOurAppSettings::UserFeedbackOnBadReview(const std::vector<std::string>& checkedReasons) {
  // An empty list stores an empty string, which still differs from no feedback at all.
  userFeedbackOnBadReview = fmt::to_string(fmt::join(checkedReasons, ", "));
}

void RateOurAppSettings::ReviewSubmited(int stars) {
  inGameRating = stars;
  requestMade = true;
  UserDataEvents::OnRateOurAppSubmited.Raise();
}

}  // namespace Jorvane

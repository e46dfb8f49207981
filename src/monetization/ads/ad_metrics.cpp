/*
 * Counts ad events per day and ad kind, in memory and in a local file written after each counted
 * event. An event goes into today's record, which is made on demand, then days past the age limit
 * are dropped and the whole history is saved. LoadHistory() has to run first, since an earlier
 * update would save over the days already in the file.
 */
#include "monetization/ads/ad_metrics.h"

#include <algorithm>
#include <cstdint>
#include <system_error>

#include "core/log/debug.h"
#include "userdata/counting.h"

namespace Jorvane {
namespace {

// In the order of `AdMetricType`.
constexpr std::array kCounters{&AdMetrics::impression, &AdMetrics::requested, &AdMetrics::clicked,
                               &AdMetrics::received};

// One pointer to member lets the same code raise or sum whichever counter is asked for. A type
// outside the table makes at() throw.
int AdMetrics::* CounterOf(AdMetricType type) {
  return kCounters.at(static_cast<int>(type));
}

// Widened before subtracting, so that an extreme day number from the file cannot overflow. Days
// ahead give a negative age.
std::int64_t AgeOf(const JV_AdMetricsHistory& day) {
  return std::int64_t{Today()} - day.daysFromMill;
}

void Report(const std::exception& error) {
  Debug::LogException(error, LogContext::Of<AdMetricsRecord>());
}

}  // namespace

void AdMetricsRecord::LoadHistory() {
  adMetricsHistory_.clear();
  try {
    if (adMetricsHistoryFile_.Exists()) adMetricsHistory_ = adMetricsHistoryFile_.Load();
  } catch (const std::exception& error) {
    Report(JsonError(fmt::format(
        "Exception occured when trying to load AdMetrics local file json : {}", error.what())));
  }
  // Also replaces a file that could not be read.
  if (adMetricsHistory_.empty()) Save();
}

void AdMetricsRecord::UpdateMetricsHistory(JV_Analytics_Ad_Type adType, AdMetricType metricType) {
  auto& entries = TodaysRecord().adMetrics;
  const auto entry = std::ranges::find(entries, adType, &AdMetrics::adType);
  if (entry == entries.end()) {
    return Report(std::runtime_error(
        fmt::format("Updating adMetric history for {}, not found in adMetricsHistory [{}]", adType,
                    ToJsonText(adMetricsHistory_))));
  }
  ++((*entry).*CounterOf(metricType));
  // Comes after the increment, because erasing may move the records that `entries` and `entry`
  // point into.
  ClearOlderHistory();
  Save();
}

void AdMetricsRecord::Save() const {
  try {
    adMetricsHistoryFile_.Save(adMetricsHistory_);
  } catch (const std::system_error&) {
  }
}

int AdMetricsRecord::GetMetricValueSinceXDays(JV_Analytics_Ad_Type adType, AdMetricType metricType,
                                              int noOfDays) const {
  int sum = 0;
  for (const JV_AdMetricsHistory& day : adMetricsHistory_) {
    // With 0 only today and days ahead count; with 7, today and the seven days before it do too.
    if (AgeOf(day) > noOfDays) continue;
    const auto entry = std::ranges::find(day.adMetrics, adType, &AdMetrics::adType);
    if (entry == day.adMetrics.end()) {
      Report(std::runtime_error(fmt::format(
          "Retrieving adMetric history for {} => {}, not found in adMetricsHistory [{}]", adType,
          metricType, ToJsonText(adMetricsHistory_))));
      // One counted day without this ad kind makes the whole result 0, not a partial sum.
      return 0;
    }
    sum += (*entry).*CounterOf(metricType);
  }
  return sum;
}

// The reference holds only until the history next grows or shrinks. A new day gets a zeroed entry
// per ad kind, which UpdateMetricsHistory() relies on.
JV_AdMetricsHistory& AdMetricsRecord::TodaysRecord() {
  const auto found =
      std::ranges::find(adMetricsHistory_, Today(), &JV_AdMetricsHistory::daysFromMill);
  if (found != adMetricsHistory_.end()) return *found;

  JV_AdMetricsHistory& today = adMetricsHistory_.emplace_back(Today());
  for (const auto adType : EnumValues<JV_Analytics_Ad_Type>()) today.adMetrics.push_back({adType});
  return today;
}

// Days that lie ahead, after the clock was set back, stay.
void AdMetricsRecord::ClearOlderHistory() {
  // An age of 30 stays, 31 goes.
  std::erase_if(adMetricsHistory_, [](const auto& day) { return AgeOf(day) > HistoryCount; });
}

}  // namespace Jorvane

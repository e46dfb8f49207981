/*
 * Checks the daily ad counts that are kept in the AdMetrics file: how far back a sum reaches, when
 * old days are dropped, and what happens when the file is damaged, cannot be written or lacks an
 * ad type. Counts are mostly written through one record and read through another, so that they
 * have to pass through the file.
 */
#include "monetization/ads/ad_metrics.h"

#include "platform/formats/files.h"
#include "support/engine_fixture.h"

namespace Jorvane {
namespace {

using enum JV_Analytics_Ad_Type;
using enum AdMetricType;
using AdMetricsTest = EngineTest;

AdMetricsRecord Loaded() {
  AdMetricsRecord record;
  record.LoadHistory();
  return record;
}

TEST_F(AdMetricsTest, SumsCoverTheDaysAskedForAndAMonthIsKept) {
  for (const int daysToNextCount : {1, 29, 1, 0}) {
    Loaded().UpdateMetricsHistory(Mrec, clicked);
    SkipTime(std::chrono::days(daysToNextCount));
  }
  // The counts are 31 (dropped), 30, 1 and 0 days old.
  const AdMetricsRecord record = Loaded();
  const struct {
    // Both ends of the span count: 29 days miss the count that is 30 days old and give 2, while 30
    // days include it and give 3. 365 days still give 3, because the oldest count is no longer
    // kept.
    int days, sum;
  } cases[] = {{0, 1}, {1, 2}, {29, 2}, {30, 3}, {365, 3}};
  for (const auto& [days, sum] : cases) {
    EXPECT_EQ(record.GetMetricValueSinceXDays(Mrec, clicked, days), sum) << days;
  }
  EXPECT_EQ(record.GetMetricValueSinceXDays(Mrec, impression, 30), 0);
  EXPECT_EQ(record.GetMetricValueSinceXDays(Banner, clicked, 30), 0);
}

TEST_F(AdMetricsTest, ADamagedFileStartsTheCountsAnew) {
  WriteFileAtomically(DataFolder() / "AdMetrics", "not a cipher text");
  ExpectError("Exception occured when trying to load AdMetrics");
  Loaded().UpdateMetricsHistory(Banner, requested);
  EXPECT_EQ(Loaded().GetMetricValueSinceXDays(Banner, requested, 0), 1);
}

TEST_F(AdMetricsTest, AFileThatCannotBeWrittenKeepsTheCountsForTheRun) {
  // A folder with something in it stands where the file should go, so it can be neither opened for
  // writing nor replaced.
  std::filesystem::create_directories(DataFolder() / "AdMetrics" / "in the way");
  ExpectError("AdMetrics");
  // One record is used throughout, since here the counts live in memory alone.
  AdMetricsRecord record = Loaded();
  record.UpdateMetricsHistory(Banner, requested);
  record.UpdateMetricsHistory(Banner, requested);
  EXPECT_EQ(record.GetMetricValueSinceXDays(Banner, requested, 0), 2);
}

TEST_F(AdMetricsTest, ADayThatLacksTheAdTypeIsReported) {
  const JsonObjectLocalFile<std::vector<JV_AdMetricsHistory>> file("AdMetrics", true);
  Loaded().UpdateMetricsHistory(Mrec, requested);
  auto days = file.Load();
  // Removes the last ad type of the day, which has to be Mrec for the errors below to name it.
  // Neither the update nor the sum puts the entry back, so the result is 0.
  days.front().adMetrics.pop_back();
  file.Save(days);

  ExpectError("Updating adMetric history for Mrec");
  ExpectError("Retrieving adMetric history for Mrec => requested");
  Loaded().UpdateMetricsHistory(Mrec, requested);
  EXPECT_EQ(Loaded().GetMetricValueSinceXDays(Mrec, requested, 0), 0);
}

}  // namespace
}  // namespace Jorvane

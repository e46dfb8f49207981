#pragma once

#include <vector>

#include "core/files/json_object_local_file.h"
#include "engagement/analytics/vocabulary.h"

namespace Jorvane {

JV_ENUM(AdMetricType, (impression, 0), (requested, 1), (clicked, 2), (received, 3));

// One kind of ad on one day.
struct AdMetrics {
  JV_Analytics_Ad_Type adType{};
  int impression = 0;
  int requested = 0;
  int clicked = 0;
  int received = 0;
  JV_RECORD(AdMetrics, (adType), (impression), (requested), (clicked), (received));
};

// One local day.
struct JV_AdMetricsHistory {
  int daysFromMill = 0;
  std::vector<AdMetrics> adMetrics;
  JV_RECORD(JV_AdMetricsHistory, (daysFromMill), (adMetrics));
};

// The last month's counts, kept in the encrypted file "AdMetrics".
class AdMetricsRecord {
 public:
  // The greatest age, in days, that is kept.
  static constexpr int HistoryCount = 30;

  // A file that does not read back is logged, and the counts start anew.
  void LoadHistory();
  // Adds one to a counter of today, and saves. A save that fails has been reported by the file,
  // and the counts hold for this run: counting an ad is never worth stopping the game for.
  void UpdateMetricsHistory(JV_Analytics_Ad_Type adType, AdMetricType metricType);
  // Over today and the `noOfDays` days before it.
  int GetMetricValueSinceXDays(JV_Analytics_Ad_Type adType, AdMetricType metricType,
                               int noOfDays) const;

 private:
  using History = std::vector<JV_AdMetricsHistory>;

  JV_AdMetricsHistory& TodaysRecord();
  void ClearOlderHistory();
  void Save() const;

  JsonObjectLocalFile<History> adMetricsHistoryFile_{"AdMetrics", /*base64Enc=*/true};
  History adMetricsHistory_;
};

}  // namespace Jorvane

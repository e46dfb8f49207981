#pragma once

#include <map>
#include <string>

#include "core/remote_config/remote_config.h"
#include "engagement/remote_config/remote_config_controller.h"
#include "monetization/ads/ad_controller.h"
#include "support/backend_fixture.h"
#include "userdata/user_data.h"

namespace Jorvane {

// The ad controller on the embedded network, for a new player. Every kind of ad fills and every
// placement passes its roll, until a test says otherwise.
class AdsTest : public BackendTest {
 protected:
  using enum JV_Analytics_Ad_Type;
  using enum AdMetricType;

  AdsTest() {
    UserData::InitUserData();
    JV_RemoteConfigController::instance();
    RemoteConfig::SetSource({[this](const std::string& key) { return remote[key]; }});
    Fill();
  }

  static JV_AdController& Ads() { return JV_AdController::instance(); }
  void Start() { Await(Ads().InitializeService()); }
  // `more` is further members of "ads.json", each after a comma.
  void Fill(const std::string& more = "") const {
    Serve("ads.json", R"({"banner": true, "mrec": true, "interstitial": true)" + more + "}");
  }
  static int Count(JV_Analytics_Ad_Type adType, AdMetricType metric) {
    return Ads().GetMetricValueSinceXDays(adType, metric, 0);
  }

  std::map<std::string, std::string> remote = {
      {"RCJV_ADS_PROBA", R"({"Install": {"I1": 100, "I2": 100, "I3": 100, "I4": 100, "I5": 100,
                                         "B1": 100, "M1": 100, "M2": 100, "M3": 100}})"}};
};

}  // namespace Jorvane

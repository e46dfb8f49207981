#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/services/singleton.h"
#include "monetization/cross_promotion/configs.h"
#include "platform/engine/event.h"

namespace Jorvane {

// Decides which of the maker's other apps, and which of this app's features, are promoted, and when
// they take an ad's place. Before `Init` nothing is.
class JV_CrossPromotionController : public Singleton<JV_CrossPromotionController>, public Tracked {
 public:
  // A promoted app was tapped. The id of an unknown app is empty.
  static inline Event<const std::string& /*appName*/, const std::string& /*appId*/> OnAppClicked;

  // Reads the configs, now and after each activation of remote config, and wakes the views.
  void Init();
  // An app that is defined twice keeps its first definition.
  void GetConfigs();

  std::optional<std::string> GetAppID(const std::string& appName) const;
  // It has a store id, and is not this app.
  bool IsEligibleApp(const std::string& appName) const;
  std::vector<PromotedBanner> CrossPromotionBanners() const { return adsConfig.Banners(); }
  std::vector<PromotedMrec> CrossPromotionMRECs() const { return adsConfig.Mrecs(); }

  // Whether this request of the slot goes to cross-promotion.
  bool ValidateBannerReplacement() const;
  bool ValidateMrecReplacement() const;

  void OnCrossPromotionAppClicked(const std::string& appName) const;
  void OnCrossPromotionFeatureClicked(CrossPromotionFeature feature) const;

  CrossPromotionAdsConfig adsConfig;
  CrossPromotionMoreGameConfig moreGameConfig;

 private:
  std::map<std::string, std::string> AppIDs_;
};

}  // namespace Jorvane

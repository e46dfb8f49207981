/*
 * Decides from three remote config objects which other apps can be promoted and when a promotion
 * takes an ad's place. Init reads them before it wakes the MREC and banner rotations, then
 * subscribes so that a later activation reads them again. Each replacement check makes a new draw
 * against the rule of its slot. Taps come back through the two click methods, which raise an event
 * for apps and hand features to the dialog canvas.
 */
#include "monetization/cross_promotion/cross_promotion_controller.h"

#include "core/common/chance.h"
#include "core/log/debug.h"
#include "core/settings/app_definition.h"
#include "engagement/remote_config/remote_config_controller.h"
#include "monetization/cross_promotion/promoted_banner.h"
#include "monetization/cross_promotion/promoted_mrec.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"
#include "ui/dialogs/dialog_canvas_controller.h"

namespace Jorvane {
namespace {

using enum RCJorvaneInternal;

std::map<std::string, std::string> ReadAppIDs() {
  using Apps = std::vector<AppDefinition>;
  std::map<std::string, std::string> ids;
  for (const AppDefinition& app :
       RemoteConfig::GetRCValueForObject<Apps>(RCJV_CROSS_PROMOTION_APP_DEFINITION)) {
    // emplace leaves an existing entry alone, so a repeated name is reported while the id read
    // first stays.
    if (!ids.emplace(app.AppName, app.AppID()).second) {
      Debug::LogErrorFormat("The promoted app \"{0}\" is defined more than once", app.AppName);
    }
  }
  return ids;
}

// The probability is drawn even when the condition fails, so the log shows both results. The ad
// gives way only if both hold: a valid condition with a failed draw leaves the slot to the ad.
bool ValidateReplacement(const char* slot, const CrossPromotionAdReplacementCondition& rule) {
  const bool holds = rule.Condition.IsValid();
  const bool drawn = Common::CheckProbability(rule.ReplacementProbability);
  Debug::Log(slot + CompositeFormat(" replacement with CrossPromotion - Condition {0}. Probability "
                                    "checked at {1} with {2}% probability",
                                    holds, drawn, rule.ReplacementProbability));
  return holds && drawn;
}

}  // namespace

void JV_CrossPromotionController::Init() {
  GetConfigs();
  if (auto* mrecs = JV_CrossPromotionMrecController::instance()) mrecs->Init();
  if (auto* banners = JV_CrossPromotionBannerController::instance()) banners->Init();
  // The loading state comes round again after consent was withdrawn.
  JV_RemoteConfigController::OnFetchActivated.Unsubscribe(*this);
  // Unsubscribing first keeps a single subscription however often Init runs, so an activation
  // reads the configs once.
  JV_RemoteConfigController::OnFetchActivated.Subscribe(*this,
                                                        &JV_CrossPromotionController::GetConfigs);
}

void JV_CrossPromotionController::GetConfigs() {
  AppIDs_ = ReadAppIDs();
  adsConfig = RemoteConfig::GetRCValueForObject<CrossPromotionAdsConfig>(RCJV_CROSS_PROMOTION_ADS);
  moreGameConfig = RemoteConfig::GetRCValueForObject<CrossPromotionMoreGameConfig>(
      RCJV_CROSS_PROMOTION_MORE_GAMES);
}

std::optional<std::string> JV_CrossPromotionController::GetAppID(const std::string& appName) const {
  const auto found = AppIDs_.find(appName);
  return found == AppIDs_.end() ? std::nullopt : std::optional(found->second);
}

bool JV_CrossPromotionController::IsEligibleApp(const std::string& appName) const {
  // An app without a definition and one with an empty id both become the empty string here, so
  // neither is eligible. The comparison with productName is exact, letter case included.
  return appName != sdk::Get<sdk::Device>().Facts().productName &&
         !GetAppID(appName).value_or("").empty();
}

bool JV_CrossPromotionController::ValidateBannerReplacement() const {
  return ValidateReplacement("Banner", adsConfig.BannerReplacementCondition);
}

bool JV_CrossPromotionController::ValidateMrecReplacement() const {
  return ValidateReplacement("Mrec", adsConfig.MrecReplacementCondition);
}

void JV_CrossPromotionController::OnCrossPromotionAppClicked(const std::string& appName) const {
  OnAppClicked.Raise(appName, GetAppID(appName).value_or(""));
}

void JV_CrossPromotionController::OnCrossPromotionFeatureClicked(
    CrossPromotionFeature feature) const {
  if (feature == CrossPromotionFeature::SHARE) DialogCanvasController::ShareApp();
  if (feature == CrossPromotionFeature::CUSTOMIZE) {
    DialogCanvasController::RequestCustomizationPrompt();
  }
}

}  // namespace Jorvane

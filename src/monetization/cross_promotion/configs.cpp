/*
 * Turns the configured lists into the items that may be shown: ineligible apps are removed, and
 * for ads the features are joined on.
 */
#include "monetization/cross_promotion/configs.h"

#include <algorithm>

#include "monetization/cross_promotion/cross_promotion_controller.h"
#include "platform/formats/strings.h"

namespace Jorvane {
namespace {

// Works on its own copy, so the configured list stays whole.
template <typename App>
std::vector<App> Eligible(std::vector<App> apps) {
  std::erase_if(apps, [](const App& app) {
    return !JV_CrossPromotionController::instance().IsEligibleApp(app.AppName);
  });
  return apps;
}

// Keeps the first of equal items and the order of arrival, apps before features.
template <typename Item>
std::vector<Item> Union(const auto& apps, const auto& features) {
  std::vector<Item> items;
  const auto add = [&](Item item) {
    if (std::ranges::count(items, item) == 0) items.push_back(std::move(item));
  };
  std::ranges::for_each(apps, add);
  std::ranges::for_each(features, add);
  return items;
}

}  // namespace

std::vector<PromotedBanner> CrossPromotionAdsConfig::Banners() const {
  return Union<PromotedBanner>(Eligible(CrossPromotionAppBanners), CrossPromotionFeatureBanners);
}

std::vector<PromotedMrec> CrossPromotionAdsConfig::Mrecs() const {
  return Union<PromotedMrec>(Eligible(CrossPromotionAppMRECs), CrossPromotionFeatureMRECs);
}

// "PWK Word Game" becomes "WordGame". The initials go first, because their pattern includes a
// space that the second step would remove.
std::string ShortNameOf(std::string_view appName) {
  return ReplaceAll(ReplaceAll(appName, "PWK ", ""), " ", "");
}

std::vector<CrossPromotionMoreGameAppConfig> CrossPromotionMoreGameConfig::eligibleApps() const {
  return Eligible(MoreGameApps);
}

}  // namespace Jorvane

/*
 * Takes the app store's payment first and only then hands out the goods: gems to the wallet and
 * the statistics, ads off, and last the report to analytics. A cancelled purchase returns before
 * any of this.
 */
#include "monetization/store/purchase.h"

#include "engagement/analytics/analytics_manager.h"
#include "monetization/ads/ad_controller.h"
#include "platform/sdk/app_store.h"
#include "platform/sdk/registry.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

void CreditPurchasedGems(int gems) {
  UserData::wallet().AddPurchasedAmount(gems);
  UserStatistics& stats = UserData::userStats();
  stats.GetUserStatistic(UserGameStatisticType::GemsPurchased)->UpdateStatistic(gems);
  stats.Save();
}

}  // namespace

Task<bool> PurchaseStoreItem(StoreItemPtr item) {
  if (!co_await sdk::Get<sdk::AppStore>().Purchase(item->itemId)) co_return false;
  if (item->gemsToAward > 0) CreditPurchasedGems(item->gemsToAward);
  // For a bundle this looks through its members, so one ad remover among them is enough.
  if (item->RemovesAds()) JV_AdController::SetDisplayAds(false);
  JV_AnalyticsManager::instance().OnPurchaseCompleted(
      {.currency = EnumName(item->currencyKey), .items = {{item->itemId, item->price}}});
  co_return true;
}

}  // namespace Jorvane

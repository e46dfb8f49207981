/*
 * Keeps the store catalog in memory and reconciles the wallet with the balance that PlayFab
 * reports. Requests go out through PlayfabUtils, and the Update methods take the answers. An
 * inventory answer is passed on to the wallet check, which either raises the local amount, logs a
 * shortfall or does nothing.
 */
#include <map>
#include <stdexcept>

#include "core/log/debug.h"
#include "userdata/counting.h"
#include "userdata/playfab/playfab_syncer.h"
#include "userdata/playfab/playfab_utils.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

// The transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, sdk::CatalogItem, std::less<>> catalogItems;

}  // namespace

const std::string& UserData::playfabPlayerId() {
  return preferences().playfabPlayerId;
}

void UserData::SetPlayfabPlayerId(std::string id) {
  preferences().playfabPlayerId = std::move(id);
  preferences().Save(/*syncNow=*/true);
}

// Any catalog already held ends the call, whatever name is asked for. An empty catalog doesn't
// count as held, so it is fetched again.
Task<> UserData::GetCatalogItems(std::string catalogName, bool silent) {
  if (!HasCatalogItems()) co_await PlayfabUtils::GetCatalogItems(catalogName, silent);
}

void UserData::UpdateCatalogItems(const std::optional<sdk::GetCatalogItemsResult>& result) {
  if (!result) return;
  catalogItems.clear();
  for (const sdk::CatalogItem& item : result->Catalog) catalogItems[item.ItemId] = item;
}

bool UserData::HasCatalogItems() {
  return !catalogItems.empty();
}

// The pointer is good only until UpdateCatalogItems next clears the map, so don't keep it.
const sdk::CatalogItem* UserData::GetCatalogItemById(std::string_view itemId) {
  const auto found = catalogItems.find(itemId);
  return itemId.empty() || found == catalogItems.end() ? nullptr : &found->second;
}

void UserData::GetUserInventory(bool silent) {
  PlayfabUtils::GetUserInventory(silent);
}

void UserData::UpdateUserInventory(const std::optional<sdk::GetUserInventoryResult>& result) {
  // The balance may or may not include an upload that is under way, whose gems would then count
  // twice. That upload's own answer brings the balance too.
  if (!result || PlayfabSyncer::syncingWallet) return;
  const auto gems = result->VirtualCurrency.find(EnumName(JV_Currencies::GE));
  if (gems == result->VirtualCurrency.end()) return;
  CheckWalletAgainstPlayfabCurrentValue(wallet().mainCurrency(), gems->second);
}

void UserData::CheckWalletAgainstPlayfabCurrentValue(VirtualCurrency& currency, int playfabAmount) {
  // What PlayFab should hold is the local amount less the gems not yet uploaded. With 120 gems, 20
  // of them unsynced, 100 are expected: a balance of 130 sets the amount to 150, and one of 90 is
  // only logged. The 64-bit type keeps the subtraction from overflowing.
  const std::int64_t expected = std::int64_t{currency.amount()} - currency.amountUnsynced;
  if (playfabAmount < expected) {
    const VirtualCurrency& main = wallet().mainCurrency();
    Debug::LogException(
        std::runtime_error(fmt::format("Gems Discrepency detected. Amount local:{}, Amount local "
                                       "unsynced: {}, Amout on playfab: {}",
                                       main.amount(), main.amountUnsynced, playfabAmount)),
        ExceptionSource::JV);
  } else if (playfabAmount > expected) {
    currency.SetAmount(SaturatedSum(playfabAmount, currency.amountUnsynced));
    wallet().Save();
  }
}

}  // namespace Jorvane

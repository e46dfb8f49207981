/*
 * Fills one store card from its item and runs what a tap starts. Setup stores the item and the
 * colour choice first, since the helpers that it calls read them from the card. A tap goes either
 * to the rewarded video or to the purchase coroutine; both announce the start through one handler
 * and the end through the other. An error on either path is logged and shown in a notice, and the
 * end is announced when that notice is answered.
 */
#include "screens/store/card_cta.h"

#include "app/adapter/jorvane_adapter.h"
#include "core/log/debug.h"
#include "engagement/analytics/analytics_manager.h"
#include "monetization/store/purchase.h"
#include "platform/engine/tween.h"
#include "ui/dialogs/error_notice.h"
#include "ui/kit/kit.h"

namespace Jorvane {
namespace {

void SetInk(LocalizedText& text, JV_Color color) {
  kit::SetPaint(*text.referenceComponent(), color);
}

}  // namespace

JV_CardCTA& JV_CardCTA::Setup(const StoreItemPtr& item, Handler onPurchasePending,
                              Handler onPurchaseComplete) {
  jv_storeItem = item;
  OnPurchasePending = std::move(onPurchasePending);
  OnPurchaseComplete = std::move(onPurchaseComplete);
  // Cleared first, so that setting the card up again does not leave two subscriptions, and one tap
  // does not start two purchases.
  btn->onClick.Clear();
  btn->onClick.Subscribe(*this, &JV_CardCTA::InitiatePurchase);
  invertInnerColors = item->invertColors;

  thumbnail->Object().SetActive(false);
  SetBadgeActive(false);
  SetupBackground();
  SetupTitle(item->titleKey);
  SetupGemsAndPrice();
  if (item->discount > 0) SetupDiscount(item->discount);
  if (item->thumbnailAddress) SetupThumbnail(*item->thumbnailAddress);
  if (item->RemovesAds()) SetupRemoveAds();
  return *this;
}

JV_Color JV_CardCTA::AccentColor() const {
  return invertInnerColors ? JV_Color::pwkWhite : JV_Color::primary;
}

void JV_CardCTA::SetupBackground() {
  Image& face = cardCTAImage->imgReference();
  const std::optional<ABAddress>& picture = jv_storeItem->cardImageOverride;
  if (!picture)
    return kit::SetPaint(face, invertInnerColors ? JV_Color::primary : JV_Color::pwkWhite);
  kit::SetPaint(face, kWhite);
  cardCTAImage->Set(*picture);
  // The picture takes the place of the plain face, so the rim drawn over it goes too.
  cardCTAImageOverlay->Object().SetActive(false);
}

void JV_CardCTA::SetupGemsAndPrice() {
  imgGemSmall->Set(AccentColor());
  txtGemsCount->SetText(fmt::format("+{}", jv_storeItem->gemsToAward));
  kit::SetPaint(*txtGemsCount, invertInnerColors ? JV_Color::pwkWhite : JV_Color::textBlack);

  txtPackCost->Set(jv_storeItem->price != 0 ? "JV_GemStore_GemPack_Price" : "JV_GemStore_Free",
                   {jv_storeItem->GetLocalizedPriceToString()});
  SetInk(*txtPackCost, AccentColor());
  kit::SetPaint(*imgPackCost, kit::Paint(AccentColor()).Faded(invertInnerColors ? 0.2f : 0.12f));
}

JV_CardCTA& JV_CardCTA::SetupTitle(std::string titleKey) {
  txtTitle->Set(std::move(titleKey), {std::to_string(jv_storeItem->gemsToAward)});
  txtTitle->Object().SetActive(true);
  SetInk(*txtTitle, AccentColor());
  return *this;
}

JV_CardCTA& JV_CardCTA::SetupDiscount(int discountPerc) {
  // Once the card is marked as removing ads, a later discount changes nothing, so the badge is the
  // same whichever call comes first.
  if (removeAds) return *this;
  txtDiscount->Set("JV_GemStore_Discount_Perc", {std::to_string(discountPerc)});
  ShowBadge(JV_Color::primary, JV_Color::pwkWhite);
  // Keeps the title clear of the badge at the card's top right corner.
  txtTitle->referenceComponent()->SetMargins({.right = 47});
  return *this;
}

JV_CardCTA& JV_CardCTA::SetupRemoveAds() {
  removeAds = true;
  txtDiscount->Set("JV_CardCTA_RemoveAds");
  ShowBadge(JV_Color::pwkWhite, JV_Color::primary);
  return *this;
}

void JV_CardCTA::ShowBadge(JV_Color ground, JV_Color ink) {
  imgDiscountRemoveAds->Set(ground);
  SetInk(*txtDiscount, ink);
  SetBadgeActive(true);
}

void JV_CardCTA::SetBadgeActive(bool active) {
  imgDiscountRemoveAds->Object().Parent()->SetActive(active);
  // A discount uses the badge without the strike-through, so this needs both conditions.
  imgRemoveAdsStrikeTrhough->SetActive(active && removeAds);
}

JV_CardCTA& JV_CardCTA::SetupThumbnail(const ABAddress& address) {
  thumbnail->Set(address);
  thumbnail->Object().SetActive(true);
  return *this;
}

JV_CardCTA& JV_CardCTA::SetupThumbnail(std::string filename, std::string url) {
  thumbnail->imageWeb->SetEnabled(true);
  thumbnail->Set(std::move(filename), std::move(url));
  thumbnail->Object().SetActive(true);
  return *this;
}

void JV_CardCTA::SetHighlighted(bool highlighted) {
  if (highlighted) {
    // Looped, so it runs until a call with false cancels it.
    tween::MoveLocal(thumbnail->Rect(), Axis::Vertical, 5, 2).Eased(Ease::Punch).Looped();
    return;
  }
  tween::CancelAll(thumbnail->Object());
}

void JV_CardCTA::InitiatePurchase() {
  if (IsKind<JV_StoreItem_RewardedVideo>(jv_storeItem)) return WatchVideo();
  Buy(*this);
}

void JV_CardCTA::WatchVideo() {
  // The callback can arrive after the card is gone, so it holds a Ref and tests it. The watch is
  // counted in the analytics either way.
  const auto onWatchFinished = [card = Ref(*this)](bool watched) {
    if (watched) JV_AnalyticsManager::instance().OnRewardedVideoWatched();
    if (card) card->OnWatchEnded(watched);
  };
  try {
    OnPurchasePending(false);
    JorvaneAdapter::instance().RequestToWatchRewardedVideo(onWatchFinished,
                                                           jv_storeItem->gemsToAward);
  } catch (const std::exception& error) {
    ReportFailure(*this, error);
  }
}

// Not a member: the player must hear of a failure that comes after the store has closed.
Task<> JV_CardCTA::Buy(Ref<JV_CardCTA> card) {
  try {
    card->OnPurchasePending(true);
    const bool paid = co_await PurchaseStoreItem(card->jv_storeItem);
    // The card can be destroyed while the purchase is awaited, so it is tested before its handler
    // is used. The coroutine holds its own copy of the Ref, as the parameter is taken by value.
    if (card) card->OnPurchaseComplete(paid);
  } catch (const std::exception& error) {
    ReportFailure(card, error);
  }
}

// Completion is reported as false only when the notice is answered, so a screen that blocks input
// while an action is pending stays blocked until then.
void JV_CardCTA::ReportFailure(const Ref<JV_CardCTA>& card, const std::exception& error) {
  Debug::LogException(error, ExceptionSource::Unhandled);
  ShowErrorNotice("JV_Generic_Error_Message_Purchase", [card](ConfirmationOption) {
    if (card) card->OnPurchaseComplete(false);
  });
}

}  // namespace Jorvane

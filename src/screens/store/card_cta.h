#pragma once

#include <functional>
#include <string>

#include "monetization/store/store_item.h"
#include "platform/engine/task.h"
#include "platform/widgets/selectable.h"
#include "ui/images/dynamic_image.h"
#include "ui/palette/color_components.h"

namespace Jorvane {

class LocalizedText;

// One offer of the gem store. A tap plays the item's rewarded video, or buys it.
class JV_CardCTA : public Component {
 public:
  using Handler = std::function<void(bool)>;

  // `onPurchasePending` hears whether the action that starts is a purchase, `onPurchaseComplete`
  // whether it has succeeded. Neither is called once the card is gone; the player is still paid.
  JV_CardCTA& Setup(const StoreItemPtr& item, Handler onPurchasePending,
                    Handler onPurchaseComplete);
  JV_CardCTA& SetupTitle(std::string titleKey);
  // The two share one badge, and the second of them wins.
  JV_CardCTA& SetupDiscount(int discountPerc);
  JV_CardCTA& SetupRemoveAds();
  JV_CardCTA& SetupThumbnail(const ABAddress& address);
  JV_CardCTA& SetupThumbnail(std::string filename, std::string url);
  void SetHighlighted(bool highlighted);
  void Deactivate() { btn->SetInteractable(false); }

  void InitiatePurchase();
  void OnWatchEnded(bool watched) { OnPurchaseComplete(watched); }

  Ref<Button> btn;
  Ref<JV_DynamicImage> thumbnail;
  Ref<LocalizedText> txtTitle;
  Ref<ImageAB> cardCTAImage;
  Ref<JV_ColorImage> cardCTAImageOverlay;
  Ref<JV_ColorImage> imgDiscountRemoveAds;  // its parent is the badge
  Ref<SceneObject> imgRemoveAdsStrikeTrhough;
  Ref<LocalizedText> txtDiscount;
  Ref<Label> txtGemsCount;
  Ref<LocalizedText> txtPackCost;
  Ref<Image> imgPackCost;  // the pill behind the price
  Ref<JV_ColorImage> imgGemSmall;

  StoreItemPtr jv_storeItem;
  bool removeAds = false;
  bool invertInnerColors = false;  // light content on a dark card
  Handler OnPurchasePending;
  Handler OnPurchaseComplete;

 private:
  JV_Color AccentColor() const;
  void SetupBackground();
  void SetupGemsAndPrice();
  void ShowBadge(JV_Color ground, JV_Color ink);
  void SetBadgeActive(bool active);

  void WatchVideo();
  static Task<> Buy(Ref<JV_CardCTA> card);
  static void ReportFailure(const Ref<JV_CardCTA>& card, const std::exception& error);
};

SceneObject& CardCTATemplate(SceneObject& parent);

}  // namespace Jorvane

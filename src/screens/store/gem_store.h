#pragma once

#include <string>
#include <vector>

#include "platform/sdk/playfab_records.h"
#include "screens/store/card_cta.h"
#include "ui/windows/modal_window_bottom_sheet.h"

namespace Jorvane {

// The sheet that shows the offers of one PlayFab store. Opened for a power-up that the player
// cannot afford, its header names the shortfall until they can.
class JV_GemStore : public Component {
 public:
  // From `Prompt` until that store is destroyed: there is one at a time.
  static inline bool storeStarted = false;

  // `cheatName` is empty and `cost` 0 when there is no shortfall.
  Task<> Prompt(std::string storeName, std::string cheatName, int cost);
  void RefreshStoreHeader();
  void OnPurchaseComplete(bool success);
  void OnDisplayAdsChanged(bool displayAds);

  Ref<JV_ModalWindowBottomSheet> bottomSheet;
  Ref<LocalizedText> txtStoreName;
  Ref<LocalizedText> txtTitle;
  Ref<LocalizedText> txtDetails;
  // A column as tall as the room it scrolls in, with a first child and a disabled `SizeFitter`.
  Ref<SceneObject> cardsParent;
  Template cardTemplate;
  Ref<SceneObject> loadingAnimation;
  Ref<SceneObject> inProgressLayer;
  Ref<Button> btnMoreAboutGems;

  std::string sourceCheatName;
  int costOfItemInitiatedTheStore = 0;
  sdk::GetStoreItemsResult storeResult;
  std::vector<Ref<JV_CardCTA>> storeDisplayItems;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { storeStarted = false; }

  Task<bool> LoadOffers(std::string storeName);
  void InitializeStore();
  void CreateStoreItems();
  // Returns the height that it has used.
  float CreateStoreItem(const sdk::StoreItem& storeItem);
};

SceneObject& GemStoreTemplate(SceneObject& parent);

}  // namespace Jorvane

#pragma once

#include <functional>
#include <string>

#include "monetization/cross_promotion/configs.h"
#include "platform/engine/scene_object.h"

namespace Jorvane {

class Button;
class JV_DynamicImage;
class JV_ModalWindowBottomSheet;
class LocalizedText;

class JV_CrossPromoAppCard : public Component {
 public:
  void Init(const CrossPromotionMoreGameAppConfig& appConfig,
            std::function<void(const std::string& appName)> onClicked);
  // Calls `OnAppClicked` with the app's name: what a tap on the card does.
  void OnAppClickedAction() const;

  Ref<LocalizedText> txtAppName;
  Ref<LocalizedText> txtAppPromo;
  Ref<JV_DynamicImage> img;
  Ref<Button> btn;
  CrossPromotionMoreGameAppConfig appConfig;
  std::function<void(const std::string& appName)> OnAppClicked;
};

// The maker's other apps, a card each. A tap opens the app's store page and leaves the sheet open.
class JV_CrossPromotionBottomSheet : public Component {
 public:
  void Prompt(const CrossPromotionMoreGameConfig& config);

  Ref<JV_ModalWindowBottomSheet> bottomSheet;
  Template appCardTemplate;
  Ref<SceneObject> appCardsParent;

 private:
  void CreateAppCard(const CrossPromotionMoreGameAppConfig& app);
  static void OnCrossPromoAppClicked(const std::string& appName);
};

SceneObject& MoreGamesSheetTemplate(SceneObject& parent);

}  // namespace Jorvane

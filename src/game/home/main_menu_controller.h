#pragma once

#include <vector>

#include "platform/engine/task.h"
#include "platform/engine/tween.h"
#include "platform/widgets/fade_group.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "screens/menus/menu_button.h"

namespace Spades {

using namespace Jorvane;

// The home screen: the logo, a column of game buttons and a row of smaller ones, in the order that
// the adapter gives when the screen is created. It spreads the column over the scroll view, and
// scrolls only when the buttons do not fit.
class MainMenuController : public Component {
 public:
  static constexpr int kGameButtonHeight = 64;
  // The share of the scroll view's height that the logo's area takes.
  static constexpr float kLogoShare = 0.25f;

  struct Spacing {
    int between;
    int padding;
    bool fits;

    bool operator==(const Spacing&) const = default;
  };
  // For `count` game buttons in the room that the logo leaves.
  static Spacing SpacingFor(int count, float room);

  void OnButtonClicked(JV_MenuButton& button);

  // The arrow that hints at more buttons below: shown while the view is near its top.
  void ShowIndicator();
  void HideIndicator();
  // Fades the arrow's opacity to `alpha`, in place of any fade still running.
  void FadeIndicator(float alpha);

  Ref<ImageAB> imgBackground;
  Ref<ImageAB> imgGameLogo;
  Ref<FadeGroup> contentParent;
  Ref<ScrollView> scrollView;
  Ref<FadeGroup> scrollingArrowIndication;
  Ref<LayoutElement> logoRootObject;
  Ref<VerticalLayout> buttonsParentV2;
  Ref<LayoutElement> secondaryButtonsRootObject;
  Ref<HorizontalLayout> secondaryButtonsParentV2;
  Template genericMenuButtonTemplateV2;
  Template promoButtonTemplateV2;

  // In the order created.
  std::vector<Ref<JV_MenuButton>> buttonsList;

 private:
  void OnCreate() override;
  void OnStart() override { FadeIn(); }
  void OnUpdate() override;

  void CreateButton(const JV_MenuButtonEntry& entry);
  void CreateGameButton(const JV_MenuButtonEntry& entry);
  void CreatePromoButton(JV_MainMenu_PromoButton_Type type);
  void CreateLinkButton(JV_MainMenu_MenuButton_Type type);
  template <typename T>
  T& AddButton(const Template& build, SceneObject& parent, std::string name);
  JV_MenuButton::ClickHandler ClickHandler();

  Task<> FixSpacing();
  void MoveEverythingIntoScrollView();
  Task<> FadeIn();
  bool indicatorShouldBeVisible() const;

  Tween animatingIndicatorAlpha_;
  bool indicatorVisible_ = true;
};

}  // namespace Spades

#pragma once

#include <functional>

#include "core/scenes/game_scene.h"
#include "platform/engine/scene_object.h"

namespace Jorvane {

class Button;
class GemsDisplay;
class ImageAB;
class JV_MainMenu;
class SafeAreaFill;

// The strip across the top of every menu and game screen, and the side menu that it opens. There is
// one for the whole run, on the dialog canvas; it is invisible until it first hears of a scene.
class TopMenuBar : public Component {
 public:
  // In points, below the unsafe band.
  static constexpr float kHeight = 48;

  void OnSceneChangeRequest(GameScene) { onHomeClickedListener_ = nullptr; }
  void OnSceneChanged(GameScene scene);

  // What the home item does away from the home screen, until the next scene change begins.
  void SetHomeButtonListener(std::function<void()> action) {
    onHomeClickedListener_ = std::move(action);
  }

  void ShowMenu();

  // What the side menu's items do once the menu has begun to hide.
  void OnHomeClicked();
  static void OnMoreGamesClicked();
  static void OnCustomizationClicked();
  static void OnGameSettingsClicked();
  static void OnRulesClicked();
  static void OnGeneralSettingsClicked();
  static void OnStatisticsClicked();
  static void OnPacksClicked();
  static void OnShareClicked();
  static void OnHelpClicked();
  static void OnAboutUsClicked();
  // For controls that a template may add; no item of the side menu uses them.
  static void OnTermsAndConditionsClicked();
  static void OnAchievementsClicked();

  float GetHeightInPoints() const { return Rect().Height(); }
  float GetHeightInPixels() const;

  Ref<SceneObject> parent;  // all that is visible, but for the fill
  Ref<SafeAreaFill> safeAreaFill;
  Ref<Button> btnLeft;
  Ref<ImageAB> appLogoIcon;
  Ref<GemsDisplay> gemsDisplay;
  Ref<JV_MainMenu> mainMenu;

 private:
  void OnCreate() override;
  void OnStart() override;

  void ShowBar(bool withControls);
  void HideBar();
  void CreateMainMenuItems();

  std::function<void()> onHomeClickedListener_;
  bool menuItemsCreated_ = false;
};

// Adds the canvases of the bar and of the side menu, and returns the bar.
SceneObject& TopMenuBarTemplate(SceneObject& parent);

}  // namespace Jorvane

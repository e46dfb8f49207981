#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/settings/menu_settings.h"
#include "ui/windows/abstract_showable.h"

namespace Jorvane {

class Button;
class Image;
class ImageAB;
class Label;
class LocalizedText;

// One row of the side menu.
class JV_MainMenuItem : public Component {
 public:
  using Action = std::function<void()>;

  // A tap runs the actions in order, and nothing else.
  void Setup(const std::string& titleKey, const ABAddress& iconAddress,
             std::vector<Action> actions);

  Ref<LocalizedText> txt;
  Ref<ImageAB> icon;
  Ref<Button> btn;
};

// The side menu. A row hides the menu, and then runs its action.
class JV_MainMenu : public JV_AbstractShowable {
 public:
  using Action = JV_MainMenuItem::Action;

  // "Rules" has the text "JV_MainMenu_Rules" and the icon "icons-rules".
  JV_MainMenu& AddMenuItem(const std::string& title, Action action);
  JV_MainMenu& AddMenuItem(JV_MainMenu_MenuButton_Type type, Action action);
  JV_MainMenu& AddMenuItem(const std::string& titleKey, const ABAddress& icon, Action action);
  JV_MainMenu& AddSeparator();

  void OnBlockerClicked();
  void OnScrollValueChanged(Vec2 position);

  Ref<SceneObject> itemsParent;
  Template itemTemplate;
  Template separatorTemplate;
  std::vector<Ref<JV_MainMenuItem>> items;
  // Each shows while more of the list lies beyond its edge.
  Ref<SceneObject> shadowTop;
  Ref<SceneObject> shadowBottom;
  Ref<Label> txtMenuTitle;
  Ref<Image> tint;

 private:
  void Setup() override;
  void OnBeforeShow() override;
  void OnShown() override;
  void OnBeforeHide() override;
  void OnHidden() override;

  Tween tintFade_;
};

// The parent must cover the screen.
SceneObject& MainMenuTemplate(SceneObject& parent);

}  // namespace Jorvane

#pragma once

#include <map>
#include <vector>

#include "core/scenes/game_scene.h"
#include "core/services/scene_singleton.h"
#include "ui/windows/abstract_showable.h"

namespace Jorvane {

// The window stack. It knows which window is on top, and so which one may show ads: the latest of
// the highest canvas. At the table it also keeps the banner away while any window is open, and asks
// for it again when the last one closes.
//
// A scene change empties it. It must exist by then to learn which scene comes next.
class JV_ShowableManager : public SceneSingleton<JV_ShowableManager> {
 public:
  // With the number of open windows; in the gameplay and tutorial scenes only.
  static inline Event<int> OnGameplayWindowCountChangedAction;

  void PushWindow(JV_AbstractShowable& window);
  void PopWindow(JV_AbstractShowable& window);

  // Null when no window is open.
  JV_AbstractShowable* TopWindow() const;
  // Top last.
  std::vector<JV_AbstractShowable*> activeWindowsFlatten() const;
  int activeWindowCount() const { return static_cast<int>(activeWindowsFlatten().size()); }
  bool Holds(const JV_AbstractShowable& window) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnSceneChangeRequest(GameScene nextScene);
  void OnSceneChanged(GameScene previousScene, GameScene nextScene);

  static int GetWindowLayer(const JV_AbstractShowable& window);
  void UnregisterActiveWindow(JV_AbstractShowable& window);
  void WindowCountChanged(bool sceneLoaded = false) const;

  std::map<int, std::vector<Ref<JV_AbstractShowable>>> activeWindowsByLayer_;
  GameScene scene_ = GameScene::Null;
};

}  // namespace Jorvane

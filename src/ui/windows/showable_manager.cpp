/*
 * Keeps the open windows in lists keyed by canvas sorting order. A push takes the ads from the old
 * top window if the new one will cover it, and a pop offers them to whichever window is then on
 * top. Changes to the lists are reported as a count, which drives the bottom banner and the
 * gameplay event. A scene change request empties the lists and notes the coming scene; the count
 * is reported again once that scene is there.
 */
#include "ui/windows/showable_manager.h"

#include <algorithm>

#include "core/log/debug.h"
#include "core/scenes/scene_controller.h"
#include "platform/widgets/canvas.h"
#include "ui/windows/window_events.h"

namespace Jorvane {
namespace {

void LogUnregistered(const JV_AbstractShowable& window, std::string_view reason) {
  Debug::LogError(
      fmt::format("JV_ShowableManager : Attempt of poping unregistered active window {} : \n{}",
                  window.Object().Name(), reason));
}

void LogFailure(const std::exception& error) {
  Debug::LogException(error, ExceptionSource::JV);
}

}  // namespace

void JV_ShowableManager::PushWindow(JV_AbstractShowable& window) {
  const int layer = GetWindowLayer(window);
  JV_AbstractShowable* top = TopWindow();
  // An equal layer counts as covering, since the later window wins. With the top window on layer
  // 10, a push on 10 or 20 hides its ads, and a push on 5 leaves them.
  if (top && layer >= GetWindowLayer(*top)) top->HideAds();

  activeWindowsByLayer_[layer].emplace_back(window);
  WindowCountChanged();
}

void JV_ShowableManager::PopWindow(JV_AbstractShowable& window) {
  if (activeWindowCount() == 0) {
    LogUnregistered(window, "Stack is empty");
  } else {
    UnregisterActiveWindow(window);
  }
  // A window that is leaving would have nobody to take its ad away again.
  JV_AbstractShowable* top = TopWindow();
  if (top && !top->animatingHiding()) top->TryToShowAds();
}

JV_AbstractShowable* JV_ShowableManager::TopWindow() const {
  const auto windows = activeWindowsFlatten();
  return windows.empty() ? nullptr : windows.back();
}

std::vector<JV_AbstractShowable*> JV_ShowableManager::activeWindowsFlatten() const {
  std::vector<JV_AbstractShowable*> all;
  // The map runs through its layers in ascending order and a list keeps push order, which puts the
  // top window last: A and B on layer 0 and C on layer 5 give A, B, C, even if C was pushed first.
  for (const auto& [layer, windows] : activeWindowsByLayer_) {
    for (const auto& window : windows) {
      // An empty reference is skipped, so it counts neither as open nor as the top window.
      if (window) all.push_back(window.Get());
    }
  }
  return all;
}

bool JV_ShowableManager::Holds(const JV_AbstractShowable& window) const {
  return std::ranges::count(activeWindowsFlatten(), &window) > 0;
}

void JV_ShowableManager::OnEnable() {
  SceneController::OnSceneChangeRequest.Subscribe(*this, &JV_ShowableManager::OnSceneChangeRequest);
  SceneController::OnSceneChanged.Subscribe(*this, &JV_ShowableManager::OnSceneChanged);
}

void JV_ShowableManager::OnDisable() {
  SceneController::OnSceneChangeRequest.Unsubscribe(*this);
  SceneController::OnSceneChanged.Unsubscribe(*this);
}

void JV_ShowableManager::OnSceneChangeRequest(GameScene nextScene) {
  // The dialog whose answer changes the scene is still fading out; that is no mistake.
  for (JV_AbstractShowable* window : activeWindowsFlatten()) {
    if (window->animatingHiding()) window->mustPop_ = false;
  }
  // Must follow the loop above, which finds the windows through these lists. No count is reported
  // here; `OnSceneChanged` does that.
  activeWindowsByLayer_.clear();
  scene_ = nextScene;
}

void JV_ShowableManager::OnSceneChanged(GameScene, GameScene) {
  try {
    WindowCountChanged(/*sceneLoaded=*/true);
  } catch (const std::exception& error) {
    LogFailure(error);
  }
}

int JV_ShowableManager::GetWindowLayer(const JV_AbstractShowable& window) {
  const Canvas* canvas = window.Object().GetInParents<Canvas>();
  return canvas ? canvas->SortingOrder() : 0;
}

void JV_ShowableManager::UnregisterActiveWindow(JV_AbstractShowable& window) {
  // The layer is read anew, so the canvas must still have the sorting order it had at the push, or
  // the window is not found.
  if (std::erase(activeWindowsByLayer_[GetWindowLayer(window)], Ref(window)) == 0) {
    return LogUnregistered(window, "Active window not found");
  }
  WindowCountChanged();
}

void JV_ShowableManager::WindowCountChanged(bool sceneLoaded) const {
  const int count = activeWindowCount();
  if (scene_ == GameScene::GamePlay) {
    // The ad service asks for the table's banner itself when the scene has loaded. Asking here as
    // well would send the network two requests for the one banner, and count both.
    if (count > 0) {
      // Raised at each change that leaves a window open, not only at the first, so listeners must
      // accept repeats.
      WindowEvents::OnHideBottomBanner.Raise();
    } else if (!sceneLoaded) {
      WindowEvents::OnRequestBottomBanner.Raise();
    }
  }
  if (scene_ == GameScene::GamePlay || scene_ == GameScene::Tutorial) {
    OnGameplayWindowCountChangedAction.RaiseCatching(LogFailure, count);
  }
}

}  // namespace Jorvane

#pragma once

#include "app/states/base_state.h"

namespace Jorvane {

class HomeState final : public BaseState {
 public:
  std::string_view Name() const override { return "HomeState"; }
  void OnEnter() override;
  void OnSceneChanged(GameScene prevScene, GameScene newScene) override;
};

// Stays current while the player is back on the home screen after a game.
class GameplayState final : public BaseState {
 public:
  std::string_view Name() const override { return "GameplayState"; }
  void OnEnter() override;
  void OnSceneChanged(GameScene prevScene, GameScene newScene) override;
};

}  // namespace Jorvane

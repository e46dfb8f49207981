#pragma once

#include "app/states/base_state.h"

namespace Jorvane {

// Walks a newcomer into the game: a short how-to-play from the rules cards, then the table. It
// shows over the table when it starts there, and in a scene of its own otherwise. The player is
// onboarded once through it; one who leaves the app first sees it again at the next chance.
class GameplayOnboardingState final : public BaseState {
 public:
  std::string_view Name() const override { return "GameplayOnboardingState"; }
  void OnEnter() override;
  void OnSceneChanged(GameScene prevScene, GameScene newScene) override;

  // The three steps of an onboarding, in this order.
  void OnOnboardingStarted();
  void RegisterOnboardingComplete();
  void OnOnboardingComplete();

 private:
  void ShowHowToPlay();
  // To the game that was being launched, or to the first mode when the onboarding came before the
  // main screen; nowhere when the table is there already.
  static void GoOnToTheTable();
};

}  // namespace Jorvane

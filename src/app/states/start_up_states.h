#pragma once

#include "app/states/base_state.h"
#include "platform/engine/task.h"

namespace Jorvane {

// Runs the first wave of services.
class PreloaderState final : public BaseState {
 public:
  std::string_view Name() const override { return "PreloaderState"; }
  void OnEnter() override;
};

// Waits in the consent scene for a player whose consent is required, and lets the others through.
class GDPRState final : public BaseState {
 public:
  std::string_view Name() const override { return "GDPRState"; }
  void OnEnter() override;
  void OnSceneChanged(GameScene prevScene, GameScene newScene) override;

 private:
  void OnConsentManagerInitialized();
  static void MoveToLoading();
};

// Runs the second wave behind the loading screen, then opens the home screen or the table.
class LoadingState final : public BaseState {
 public:
  std::string_view Name() const override { return "LoadingState"; }
  void OnEnter() override;
  void OnSceneChanged(GameScene prevScene, GameScene newScene) override;

 private:
  Task<> OnServicesInitialized();
  static void MoveToMainState();

  // Whether the services that start after the second wave have been set up in this run.
  static inline bool setUp_ = false;
};

}  // namespace Jorvane

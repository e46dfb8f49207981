#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "app/states/base_state.h"
#include "core/services/scene_singleton.h"

namespace Jorvane {

// The app's top level. It enters `PreloaderState` when it starts, and the states take it from
// there:
//
//   PreloaderState -> GDPRState -> LoadingState -> HomeState -> GameplayState
//
// A consent withdrawal leads back to `GDPRState`. Leaving a game changes only the scene.
class StateManager final : public SceneSingleton<StateManager> {
 public:
  // Returns false, and does nothing, when the app is in that state already and `force` is not set.
  template <std::derived_from<BaseState> State>
  bool SetState(bool force = false) {
    if (!force && IsIn<State>()) return false;
    Enter(std::make_unique<State>());
    return true;
  }

  template <std::derived_from<BaseState> State>
  bool IsIn() const {
    return dynamic_cast<State*>(currentState()) != nullptr;
  }

  // Null before the first state.
  BaseState* currentState() const { return currentState_.get(); }

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Enter(std::unique_ptr<BaseState> state);

  std::unique_ptr<BaseState> currentState_;
  // A state usually leaves from within one of its own functions, so it is kept until the next
  // frame.
  std::vector<std::unique_ptr<BaseState>> leftStates_;
};

}  // namespace Jorvane

#include "app/states/state_manager.h"

#include "app/states/start_up_states.h"

namespace Jorvane {

void StateManager::OnStart() {
  SetState<PreloaderState>();
}

void StateManager::OnUpdate() {
  leftStates_.clear();
  if (currentState_) currentState_->Update();
}

void StateManager::Enter(std::unique_ptr<BaseState> state) {
  if (currentState_) {
    currentState_->OnExit();
    leftStates_.push_back(std::move(currentState_));
  }
  // Current before it is entered, because entering may move on to yet another state.
  currentState_ = std::move(state);
  currentState_->OnEnter();
}

}  // namespace Jorvane

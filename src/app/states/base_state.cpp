/*
 * Logs the entry and the exit of a state, and listens for scene changes in between.
 */
#include "app/states/base_state.h"

#include "core/log/debug.h"
#include "core/scenes/scene_controller.h"
#include "platform/engine/game_time.h"

namespace Jorvane {

void BaseState::OnEnter() {
  stateEnterTime_ = Time::Now();
  Debug::LogCustom("Enter", "STATE", std::string(Name()));
  SceneController::OnSceneChanged.Subscribe(*this, &BaseState::OnSceneChanged);
}

void BaseState::OnExit() {
  const TimeSpan stay = Time::Now() - stateEnterTime_;
  // A stay of two and a half seconds is logged as `Exit (2.500)`.
  Debug::LogCustom(CompositeFormat(R"(Exit ({0:s\.fff}))", stay), "STATE", std::string(Name()));
  Expire();
}

}  // namespace Jorvane

#pragma once

#include <string_view>

#include "core/scenes/game_scene.h"
#include "platform/engine/tracked.h"
#include "platform/formats/date_time.h"

namespace Jorvane {

// One state of the app. Its subscriptions and routines end when it is left.
class BaseState : public Tracked {
 public:
  virtual ~BaseState() = default;

  virtual std::string_view Name() const = 0;

  // An override of either of these two calls it first.
  virtual void OnEnter();
  virtual void OnExit();
  virtual void OnSceneChanged(GameScene /*prevScene*/, GameScene /*newScene*/) {}
  virtual void Update() {}

 private:
  DateTime stateEnterTime_;
};

}  // namespace Jorvane

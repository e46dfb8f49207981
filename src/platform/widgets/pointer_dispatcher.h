#pragma once

#include <optional>

#include "platform/engine/input.h"
#include "platform/widgets/pointer.h"

namespace Jorvane {

// Turns raw touches into the calls that pointer.h describes. Controls follow the first finger only.
// A handler may destroy or disable anything, itself included, at any step.
class PointerDispatcher {
 public:
  void Deliver(const TouchInput& touch);
  void Deliver(const WheelInput& wheel);

 private:
  void Press(const TouchInput& touch);
  void Follow(Vec2 position);
  void BeginDrag();
  void Release(bool completed);

  std::optional<int> finger_;
  PointerEvent event_;
  Ref<SceneObject> pressed_;
  Ref<SceneObject> draggable_;
  bool dragging_ = false;
};

}  // namespace Jorvane

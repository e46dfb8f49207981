#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"

namespace Jorvane {

class PointerDispatcher;

// The widgets' share of every frame. A host makes one and hands it to its engine.
class UiSystem : public UiStages {
 public:
  UiSystem();
  ~UiSystem() override;

  void DeliverInput() override;
  void Layout() override;
  DrawList Draw() override;

 private:
  std::unique_ptr<PointerDispatcher> pointer_;
  Vec2 screenSize_;
};

// An active object inside a canvas, with what it inherits from above.
struct StackedObject {
  SceneObject* object = nullptr;
  float alpha = 1;
  std::optional<RectF> clip;
  bool blocksHits = false;
};

// All of them, back to front.
std::vector<StackedObject> StackingOrder();
// `HitTest` in a stacking order taken already, which is much quicker for many points in one frame.
std::vector<SceneObject*> HitTest(std::span<const StackedObject> stack, Vec2 worldPoint);

// The object whose press handlers a touch at that point would reach; null when there is none, or
// when the hit lands in a group that takes no input.
SceneObject* PressTargetAt(Vec2 worldPoint);
// The same for a touch whose topmost hit is `hit`.
SceneObject* PressTargetOf(SceneObject* hit);

}  // namespace Jorvane

#pragma once

#include <optional>

#include "platform/engine/event.h"
#include "platform/engine/texture.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/pointer.h"

namespace Jorvane {

// The base of the controls: it can be disabled, and shows its state on its target graphic.
class Selectable : public Component, public PressHandler {
 public:
  struct Tints {
    Color normal = kWhite;
    Color pressed{0.88f, 0.88f, 0.88f, 1};
    Color disabled = kWhite;
  };
  // For a target that is an image. A null sprite leaves the image's own.
  struct StateSprites {
    SpritePtr highlighted;
    SpritePtr pressed;
    SpritePtr selected;
    SpritePtr disabled;
  };

  // The graphic on the same object unless a template says otherwise.
  Ref<Graphic> targetGraphic;
  // Raised when it becomes pressed, released, enabled or disabled.
  Event<> onStateChanged;

  // Its own switch.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Whether it would answer a finger: it is running and interactable, as are the groups above it,
  // and none of them has stopped taking input.
  bool CanInteract() const;
  bool IsPressed() const { return pressed_; }

  const Tints& GetTints() const { return tints_; }
  void SetTints(const Tints& tints);
  const StateSprites& GetStateSprites() const { return sprites_; }
  void SetStateSprites(StateSprites sprites);

  void ShowState();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class State { Normal, Pressed, Disabled };

  State CurrentState() const;

  Tints tints_;
  StateSprites sprites_;
  std::optional<State> announced_;
  bool interactable_ = true;
  bool pressed_ = false;
};

class Button : public Selectable {
 public:
  Event<> onClick;

  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Jorvane

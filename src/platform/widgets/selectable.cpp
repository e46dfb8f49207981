/*
 * Works out a control's state on demand from its own switch, the fade groups above it and the
 * press flag, then shows it as a tint and, on an image, a sprite. The setters and pointer events
 * change a field and call ShowState, which raises onStateChanged when the state differs from the
 * last one announced. A change in a group above therefore shows at the next ShowState.
 */
#include "platform/widgets/selectable.h"

#include <utility>

#include "platform/widgets/fade_group.h"
#include "platform/widgets/image.h"

namespace Jorvane {
namespace {

// Climbs to the root. One enabled group that is not interactable is enough to refuse; a group that
// is itself switched off has no say.
bool GroupsAllowInput(const SceneObject& object) {
  const auto* group = object.Get<FadeGroup>();
  if (group && group->IsEnabled() && !group->IsInteractable()) return false;
  return !object.Parent() || GroupsAllowInput(*object.Parent());
}

}  // namespace

void Selectable::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) ShowState();
}

bool Selectable::CanInteract() const {
  return IsRunning() && CurrentState() != State::Disabled && InputReaches(Object());
}

void Selectable::SetTints(const Tints& tints) {
  tints_ = tints;
  ShowState();
}

void Selectable::SetStateSprites(StateSprites sprites) {
  sprites_ = std::move(sprites);
  ShowState();
}

Selectable::State Selectable::CurrentState() const {
  if (!interactable_ || !GroupsAllowInput(Object())) return State::Disabled;
  return pressed_ ? State::Pressed : State::Normal;
}

void Selectable::ShowState() {
  const State state = CurrentState();
  // Forgets the press, so that a control disabled under a finger does not come back pressed.
  if (state == State::Disabled) pressed_ = false;

  const auto show = [&](Color tint, SpritePtr sprite) {
    if (targetGraphic) targetGraphic->SetStateTint(tint);
    if (auto* image = dynamic_cast<Image*>(targetGraphic.Get())) {
      image->SetOverrideSprite(std::move(sprite));
    }
  };
  switch (state) {
    case State::Normal:
      show(tints_.normal, nullptr);
      break;
    case State::Pressed:
      show(tints_.pressed, sprites_.pressed);
      break;
    case State::Disabled:
      show(tints_.disabled, sprites_.disabled);
      break;
  }
  // The new state is stored before the event goes out, so a listener that calls ShowState again in
  // the same state does not raise it twice.
  if (std::exchange(announced_, state) != state) onStateChanged.Raise();
}

void Selectable::OnPointerDown(const PointerEvent&) {
  pressed_ = true;
  ShowState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
  ShowState();
}

void Selectable::OnCreate() {
  if (!targetGraphic) targetGraphic = Object().Get<Graphic>();
  if (targetGraphic) targetGraphic->takesHits = true;
}

void Selectable::OnEnable() {
  // Listeners that were added since the last change hear the state that it starts in.
  announced_.reset();
  ShowState();
}

void Selectable::OnDisable() {
  if (std::exchange(pressed_, false)) ShowState();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (CanInteract()) onClick.Raise();
}

}  // namespace Jorvane

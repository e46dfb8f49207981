/*
 * Stores a group's opacity and interactable switch, acting only when a value really changes, and
 * walks up from an object through its parents to find a group that has stopped input.
 */
#include "platform/widgets/fade_group.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/widgets/selectable.h"

namespace Jorvane {

void FadeGroup::SetAlpha(float alpha) {
  // Clamped before the comparison, so going from 1 to 1.5 asks for no redraw.
  alpha = std::clamp(alpha, 0.f, 1.f);
  if (std::exchange(alpha_, alpha) != alpha) Object().RequestRedraw();
}

void FadeGroup::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) == interactable) return;
  for (Selectable* control : Object().GetAllInChildren<Selectable>()) {
    if (control->IsAlive()) control->ShowState();
  }
}

bool InputReaches(const SceneObject& object) {
  for (const SceneObject* at = &object; at; at = at->Parent()) {
    const auto* group = at->Get<FadeGroup>();
    if (group && group->IsEnabled() && !group->takesInput) return false;
  }
  return true;
}

}  // namespace Jorvane

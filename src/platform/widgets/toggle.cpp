/*
 * Switches toggles on and off and keeps the others in a group in step. Requests pass through
 * `Ask`, which may refuse to switch one off, while a group calls `Switch` directly and so is not
 * bound by that rule.
 */
#include "platform/widgets/toggle.h"

#include <utility>

namespace Jorvane {

void Toggle::SetOn(bool on) {
  Ask(on, true);
}

void Toggle::SetOnWithoutNotice(bool on) {
  Ask(on, false);
}

void Toggle::Ask(bool on, bool notify) {
  if (on || !group_ || group_->allowsAllOff) Switch(on, notify);
}

void Toggle::Switch(bool on, bool notify) {
  // The state is stored before the group or listeners are called, so a nested call with the same
  // value stops here.
  if (std::exchange(on_, on) == on) return;
  if (onMark) onMark->SetActive(on);
  if (on && group_) group_->SwitchOffAllBut(this, notify);
  if (notify && IsAlive()) onValueChanged.Raise(on_);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  if (group_) std::erase(group_->toggles_, this);
  group_ = std::move(group);
  if (!group_) return;
  // Drops references to toggles that are gone before adding this one.
  std::erase_if(group_->toggles_, std::logical_not());
  group_->toggles_.emplace_back(*this);
  if (on_) group_->SwitchOffAllBut(this, true);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (CanInteract()) SetOn(!on_);
}

void Toggle::OnCreate() {
  Selectable::OnCreate();
  if (onMark) onMark->SetActive(on_);
}

void ToggleGroup::SetAllOff(bool notify) {
  SwitchOffAllBut(nullptr, notify);
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
  // A copy, as listeners may change the group.
  for (const Ref<Toggle>& toggle : std::vector(toggles_)) {
    if (toggle && toggle != kept) toggle->Switch(false, notify);
  }
}

}  // namespace Jorvane

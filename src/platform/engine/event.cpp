/*
 * Keeps the listener list behind a mutex and gives each raise a copy of it, so the lock is free
 * while listeners run and they may subscribe or clear without a deadlock.
 */
#include "platform/engine/event.h"

#include <algorithm>

namespace Jorvane {

void EventBase::Add(std::shared_ptr<Slot> slot, const Tracked* owner) {
  if (owner) slot->owner = owner->GetLife();
  const std::lock_guard lock(mutex_);
  // Sweeping only when the list is about to grow keeps subscribing cheap and the list bounded.
  if (slots_.size() == slots_.capacity()) {
    std::erase_if(slots_, [](const auto& old) { return !old->IsListening(); });
  }
  slots_.push_back(std::move(slot));
}

void EventBase::Unsubscribe(const Tracked& owner) {
  const std::lock_guard lock(mutex_);
  for (const auto& slot : slots_) {
    if (slot->owner == owner.GetLife()) slot->removed = true;
  }
}

void EventBase::Clear() {
  const std::lock_guard lock(mutex_);
  // A raise under way walks its own copy of the list, so emptying this one would not stop it; the
  // flag does.
  for (const auto& slot : slots_) slot->removed = true;
  slots_.clear();
}

bool EventBase::HasListeners() const {
  const std::lock_guard lock(mutex_);
  return std::ranges::any_of(slots_, &Slot::IsListening);
}

std::vector<std::shared_ptr<EventBase::Slot>> EventBase::Slots() const {
  const std::lock_guard lock(mutex_);
  return slots_;
}

}  // namespace Jorvane

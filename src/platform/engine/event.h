#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/engine/tracked.h"

namespace Jorvane {

// The part of an `Event` that does not depend on its arguments.
class EventBase {
 public:
  // Removes every listener of that owner.
  void Unsubscribe(const Tracked& owner);
  void Clear();
  bool HasListeners() const;

 protected:
  struct Slot {
    std::shared_ptr<Life> owner;
    std::atomic<bool> removed = false;

    bool IsListening() const { return !removed && (!owner || owner->alive); }
  };

  void Add(std::shared_ptr<Slot> slot, const Tracked* owner);
  std::vector<std::shared_ptr<Slot>> Slots() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<Slot>> slots_;
};

// Listeners, called in the order they subscribed. Safe from any thread, and may be changed or even
// destroyed while it is being raised: a listener added meanwhile waits for the next raise, and one
// removed meanwhile is not called.
template <typename... Args>
class Event : public EventBase {
 public:
  using Listener = std::function<void(Args...)>;

  // Listens until `owner` unsubscribes or is destroyed.
  void Subscribe(const Tracked& owner, Listener listener) {
    Add(Wrap(std::move(listener)), &owner);
  }

  template <typename Owner, typename Result, typename Base, typename... Parameters>
  void Subscribe(Owner& owner, Result (Base::*method)(Parameters...)) {
    Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  // Listens for as long as the event exists: for listeners that capture nothing mortal.
  void Subscribe(Listener listener) { Add(Wrap(std::move(listener)), nullptr); }

  // An exception from a listener reaches the caller, and the later listeners are not called.
  void Raise(const Args&... args) const {
    RaiseCatching([](const std::exception&) { throw; }, args...);
  }

  // An exception from a listener goes to `onError`, and the later listeners are still called.
  template <typename OnError>
  void RaiseCatching(OnError onError, const Args&... args) const {
    for (const auto& slot : Slots()) {
      try {
        if (slot->IsListening()) static_cast<const ListenerSlot&>(*slot).listener(args...);
      } catch (const std::exception& error) {
        onError(error);
      }
    }
  }

 private:
  struct ListenerSlot : Slot {
    Listener listener;
  };

  static std::shared_ptr<Slot> Wrap(Listener listener) {
    auto slot = std::make_shared<ListenerSlot>();
    slot->listener = std::move(listener);
    return slot;
  }
};

}  // namespace Jorvane

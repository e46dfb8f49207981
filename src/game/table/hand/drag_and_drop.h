#pragma once

#include <functional>

#include "platform/engine/event.h"
#include "platform/widgets/pointer.h"

namespace Jorvane {
class FadeGroup;
class Image;
}  // namespace Jorvane

namespace Spades {

// Decides what the end of a drag means.
class IDropableItem {
 public:
  virtual void OnDropSucceed() = 0;
  virtual void OnDropFailed() = 0;

 protected:
  ~IDropableItem() = default;
};

// While enabled, lets its object be dragged, and tells the `IDropableItem` beside it whether it was
// let go over the play area.
class DragAndDrop : public Jorvane::Component,
                    public Jorvane::DragHandler,
                    public Jorvane::PressHandler {
 public:
  using Action = std::function<void()>;

  bool dropSucceed = false;

  void RegisterCallbackOnBeginDrag(const Tracked& owner, Action action);
  void RegisterCallbackOnEndDrag(const Tracked& owner, Action action);
  void UnregisterCallbackOnBeginDrag(const Tracked& owner) { beginDrag.Unsubscribe(owner); }
  void UnregisterCallbackOnEndDrag(const Tracked& owner) { endDrag.Unsubscribe(owner); }
  bool IsDragging() const { return dragging; }

  void OnBeginDrag(const Jorvane::PointerEvent& event) override;
  void OnPointerUp(const Jorvane::PointerEvent&) override { dragging = false; }
  void OnEndDrag(const Jorvane::PointerEvent& event) override;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void SetLifted(bool lifted);

  bool dragging = false;
  Jorvane::Ref<Jorvane::FadeGroup> myFadeGroup;
  IDropableItem* dropableItem = nullptr;
  Jorvane::Vec2 positionOfFinger;  // From the pointer to the card.
  Jorvane::Event<> beginDrag;
  Jorvane::Event<> endDrag;
};

// Where a dragged card is played. It takes hits only during a drag.
class DropPlayerCardsArea : public Jorvane::Component, public Jorvane::DropHandler {
 public:
  static void SetAsHitTarget(bool active);

  void OnDrop(const Jorvane::PointerEvent& eventData) override;

 protected:
  void OnStart() override;

 private:
  static inline Jorvane::Ref<Jorvane::Image> myImage;
};

// While enabled, keeps its object on `target`.
class FollowTarget : public Jorvane::Component {
 public:
  Jorvane::Ref<Jorvane::LayoutRect> target;

 protected:
  void OnUpdate() override;
};

}  // namespace Spades

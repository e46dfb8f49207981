/*
 * Lets an object be picked up with the pointer, trail after it and be let go over a play area. The
 * start of a drag lifts the object and stores its offset from the press, updates move it towards
 * the pointer, and the end reports to the IDropableItem beside it. The report rests on
 * dropSucceed, which DropPlayerCardsArea sets on the dragged object, so the drop has to arrive
 * before the drag ends.
 */
#include "game/table/hand/drag_and_drop.h"

#include "platform/engine/engine_log.h"
#include "platform/engine/game_time.h"
#include "platform/engine/input.h"
#include "platform/widgets/image.h"
#include "platform/widgets/widget_tweens.h"

namespace Spades {

using namespace Jorvane;

void DragAndDrop::OnStart() {
  myFadeGroup = Object().GetOrAdd<FadeGroup>();
  dropableItem = &Object().Require<IDropableItem>();
}

void DragAndDrop::RegisterCallbackOnBeginDrag(const Tracked& owner, Action action) {
  beginDrag.Subscribe(owner, std::move(action));
}

void DragAndDrop::RegisterCallbackOnEndDrag(const Tracked& owner, Action action) {
  endDrag.Subscribe(owner, std::move(action));
}

void DragAndDrop::OnBeginDrag(const PointerEvent& event) {
  // A move still running on the card would pull against OnUpdate.
  tween::CancelAll(Object());
  tween::Rotate(Rect(), 0, 0.1f);
  // From the press, so that the card ends up under the finger where it was touched.
  positionOfFinger = Rect().WorldPosition() - event.pressPosition;
  dropSucceed = false;
  dragging = true;
  SetLifted(true);
  beginDrag.Raise();
  EngineLog::Write(LogType::Log, "OnBeginDrag");
}

void DragAndDrop::OnUpdate() {
  if (!dragging) return;
  constexpr float kFollowRate = 10;
  // Covers part of the gap per frame: 0.16 of it after 0.016 seconds. After 0.2 seconds the
  // product is 2, and the clamp to 1 keeps the card from overshooting.
  const float share = std::clamp(Time::Delta() * kFollowRate, 0.f, 1.f);
  const Vec2 target = Input::PointerPosition() + positionOfFinger;
  Rect().SetWorldPosition(Lerp(Rect().WorldPosition(), target, share));
}

void DragAndDrop::OnEndDrag(const PointerEvent&) {
  // Cleared before the item is told, because a card does not slide back while IsDragging is true.
  dragging = false;
  SetLifted(false);
  endDrag.Raise();
  dropSucceed ? dropableItem->OnDropSucceed() : dropableItem->OnDropFailed();
  EngineLog::Write(LogType::Log, "OnEndDrag");
}

// A lifted card lets hits through, so that the drop reaches the play area under it.
void DragAndDrop::SetLifted(bool lifted) {
  DropPlayerCardsArea::SetAsHitTarget(lifted);
  myFadeGroup->SetInteractable(!lifted);
  myFadeGroup->blocksHits = !lifted;
}

void DropPlayerCardsArea::OnStart() {
  myImage = Object().Require<Image>();
  myImage->takesHits = false;
}

void DropPlayerCardsArea::SetAsHitTarget(bool active) {
  // There is no image until the play area has started.
  if (myImage) myImage->takesHits = active;
}

void DropPlayerCardsArea::OnDrop(const PointerEvent& eventData) {
  if (!eventData.dragged) return;
  if (auto* handler = eventData.dragged->Get<DragAndDrop>()) handler->dropSucceed = true;
}

void FollowTarget::OnUpdate() {
  // Rounding in the change of coordinates must not keep a still table redrawing.
  constexpr float kSlack = 0.01f;
  if ((Rect().WorldPosition() - target->WorldPosition()).Length() > kSlack) {
    Rect().SetWorldPosition(target->WorldPosition());
  }
  if (std::abs(Rect().WorldRotation() - target->WorldRotation()) > kSlack) {
    Rect().SetWorldRotation(target->WorldRotation());
  }
}

}  // namespace Spades

/*
 * Collects events in `queued` as they are pushed, and once a frame moves them to `current`,
 * following the pointer's finger on the way. Readers thus see one fixed set of events until the
 * next `BeginFrame`.
 */
#include "platform/engine/input.h"

#include <optional>
#include <vector>

namespace Jorvane::Input {
namespace {

std::vector<InputEvent> queued;
std::vector<InputEvent> current;
std::optional<int> pointerFinger;
Vec2 pointerPosition;
bool pressedThisFrame = false;
bool multiTouch = true;
bool keyboardWanted = false;

// Returns whether the touch is the pointer's.
bool FollowPointer(const TouchInput& touch) {
  using enum TouchInput::Phase;
  if (touch.phase == Down && !pointerFinger) {
    pointerFinger = touch.finger;
    // Stays set even if the finger lifts within the same frame, when `IsPointerDown` is already
    // false again.
    pressedThisFrame = true;
  }
  // An empty `pointerFinger` equals no finger, so a stray move or lift ends here too.
  if (pointerFinger != touch.finger) return false;
  pointerPosition = touch.position;
  if (touch.phase == Up || touch.phase == Cancel) pointerFinger.reset();
  return true;
}

}  // namespace

std::span<const InputEvent> Events() {
  return current;
}
Vec2 PointerPosition() {
  return pointerPosition;
}
bool IsPointerDown() {
  return pointerFinger.has_value();
}
bool WasPointerPressedThisFrame() {
  return pressedThisFrame;
}
void SetMultiTouchEnabled(bool enabled) {
  multiTouch = enabled;
}
bool IsKeyboardWanted() {
  return keyboardWanted;
}
void SetKeyboardWanted(bool wanted) {
  keyboardWanted = wanted;
}
void Push(InputEvent event) {
  queued.push_back(std::move(event));
}

void BeginFrame() {
  current.clear();
  pressedThisFrame = false;
  for (InputEvent& event : queued) {
    const auto* touch = std::get_if<TouchInput>(&event);
    // `FollowPointer` stands before `multiTouch` because it must see each touch, whatever the
    // setting.
    if (!touch || FollowPointer(*touch) || multiTouch) current.push_back(std::move(event));
  }
  queued.clear();
}

}  // namespace Jorvane::Input

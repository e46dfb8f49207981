#pragma once

#include <span>
#include <string>
#include <variant>

#include "platform/engine/geometry.h"

namespace Jorvane {

// Positions are world coordinates: screen pixels from the bottom left.
struct TouchInput {
  // `Cancel` ends a touch without a click or a drop.
  enum class Phase { Down, Move, Up, Cancel };

  Phase phase = Phase::Down;
  Vec2 position;
  int finger = 0;
};

struct WheelInput {
  Vec2 position;
  // Positive y scrolls towards the top.
  Vec2 notches;
};

// Typed or pasted UTF-8.
struct TextInput {
  std::string text;
};

enum class KeyInput { Backspace, Delete, Enter, Left, Right, Home, End };

using InputEvent = std::variant<TouchInput, WheelInput, TextInput, KeyInput>;

// The raw input of the frame. Controls get theirs through the handlers of widgets/pointer.h.
namespace Input {

std::span<const InputEvent> Events();

// The pointer is the first finger down, or the last one that was.
Vec2 PointerPosition();
bool IsPointerDown();
bool WasPointerPressedThisFrame();

// While it is off, other fingers are ignored as long as the first is down.
void SetMultiTouchEnabled(bool enabled);

// Whether a text field has the focus, so that the host should offer a keyboard.
bool IsKeyboardWanted();
void SetKeyboardWanted(bool wanted);

// The host's side: queues an event for the next frame.
void Push(InputEvent event);
// The frame loop's side.
void BeginFrame();

}  // namespace Input
}  // namespace Jorvane

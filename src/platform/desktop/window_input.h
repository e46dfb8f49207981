#pragma once

#include "platform/desktop/sdl.h"
#include "platform/engine/input.h"

namespace Jorvane::desktop {

// Turns a window's mouse and keyboard into the engine's input.
class WindowInput {
 public:
  explicit WindowInput(SDL_Window& window) : window_(window) {}

  // Returns whether the event meant anything to the app.
  bool Forward(const SDL_Event& event);
  void CancelTouch() { Touch(TouchInput::Phase::Cancel); }
  // Text input, and with it the desktop's input method, is on only while a field has the focus.
  void OfferKeyboardIfWanted() const;

 private:
  void MoveMouse(int x, int y);
  bool Touch(TouchInput::Phase phase);

  SDL_Window& window_;
  Vec2 mouse_;
  bool touching_ = false;
};

}  // namespace Jorvane::desktop
